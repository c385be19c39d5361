/*
 * Turns whatever an ability's value throws into a log entry that can be traced to its ability. The
 * fault log reduces each exception to a key, drops it if that key was already seen, and otherwise
 * hands it on to be written as an error.
 */
#include "model/ability/AbilityFault.h"

#include "engine/runtime/Log.h"

#include <algorithm>

namespace Torv::App::InGame::Model {
namespace {

/// The rule abilities name themselves in what they throw already.
std::string Describe(const std::string& abilityID, const std::string& message) {
    const std::string name = "Ability " + abilityID;
    return message.starts_with(name) ? message : name + ": " + message;
}

} // namespace

AbilityFault::AbilityFault(std::string abilityID, const std::string& message)
    : std::runtime_error(Describe(abilityID, message)), m_abilityID(std::move(abilityID)) {}

// Rethrowing is how the type behind the pointer is found, so `error` must hold an exception.
std::string AbilityFault::KeyOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const AbilityFault& fault) {
        return fault.AbilityID();
    } catch (...) {
        return Log::Describe(error);
    }
}

void ReportAbilityFault(const std::exception_ptr& error) {
    Log::Error("A value could not be worked out, and its step is lost: {}", Log::Describe(error));
}

void AbilityFaultLog::Report(const std::exception_ptr& error) {
    std::string key = AbilityFault::KeyOf(error);
    if (std::ranges::find(m_reported, key) != m_reported.end())
        return;
    m_reported.push_back(std::move(key));
    ReportAbilityFault(error);
}

} // namespace Torv::App::InGame::Model
