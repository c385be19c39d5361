#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace Torv::App::InGame::Model {

/// What an ability's value threw, with the ID of the ability. `AbilityBase::GetValue` wraps every throw in one.
class AbilityFault : public std::runtime_error {
public:
    AbilityFault(std::string abilityID, const std::string& message);

    /// Empty when the throw came from outside any ability's value.
    const std::string& AbilityID() const { return m_abilityID; }

    /// The ability's ID or, for another exception, what it says.
    static std::string KeyOf(const std::exception_ptr& error);

private:
    std::string m_abilityID;
};

/// Logs what an ability's value threw, with the ability's ID, as an error.
void ReportAbilityFault(const std::exception_ptr& error);

/// Where a long-lived task of the run meets a value that cannot be worked out. The task loses that step (a payout, a
/// move's bonus, a tick) and goes on; each ability that fails is logged once for as long as the log lives.
class AbilityFaultLog {
public:
    void Report(const std::exception_ptr& error);

    /// Runs `step`, and reports what it throws. False when it threw.
    template <class Step>
    bool Contain(Step&& step) {
        try {
            step();
            return true;
        } catch (...) {
            Report(std::current_exception());
            return false;
        }
    }

    /// What `value` gives, or `fallback` when it throws.
    template <class T, class Value>
    T ValueOr(T fallback, Value&& value) {
        try {
            return value();
        } catch (...) {
            Report(std::current_exception());
            return fallback;
        }
    }

private:
    std::vector<std::string> m_reported;
};

} // namespace Torv::App::InGame::Model
