#pragma once

#include "core/common/EnumNames.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Torv::Core {

class ISettingsInitializer {
public:
    virtual ~ISettingsInitializer() = default;
    /// Publishes this asset as the single instance of its class.
    virtual void Activate() = 0;
    /// Withdraws the class's instance, whichever asset that is.
    virtual void Dectivate() = 0;
};

} // namespace Torv::Core

namespace Torv::App::Settings {

/// Base of the master-data assets. The game sees them only through the read-only `Instance()`.
/// Lookups scan in table order, compare exactly and give the first match or null, without a log.
template <class T>
class SettingBase : public Core::ISettingsInitializer {
public:
    ~SettingBase() override {
        if (s_instance == this)
            s_instance = nullptr;
    }

    /// Null until an asset of the class is activated.
    static const T* Instance() { return static_cast<const T*>(s_instance); }
    static const T* TryInstance() { return Instance(); }

    void Activate() override { s_instance = this; }
    void Dectivate() override { s_instance = nullptr; }

private:
    static inline const SettingBase* s_instance = nullptr;
};

template <class Row, class Predicate>
const Row* FindRow(const std::vector<Row>& rows, Predicate matches) {
    const auto found = std::ranges::find_if(rows, matches);
    return found == rows.end() ? nullptr : &*found;
}

template <class Row>
const Row* FindByID(const std::vector<Row>& rows, std::string_view id) {
    return FindRow(rows, [id](const Row& row) { return row.ID == id; });
}

template <class Row, class Predicate>
std::vector<const Row*> FindRows(const std::vector<Row>& rows, Predicate matches) {
    std::vector<const Row*> found;
    for (const Row& row : rows) {
        if (matches(row))
            found.push_back(&row);
    }
    return found;
}

/// The lists of rarity weights have one entry per stage; later stages use the last of these.
inline constexpr int WeightedStageCount = 10;

/// The entry of a per-stage weight list for a stage level; 0 when the list is too short.
inline int WeightAtStage(const std::vector<int>& weights, int stageLevel) {
    const int index = std::clamp(stageLevel, 0, WeightedStageCount - 1);
    return index < std::ssize(weights) ? weights[index] : 0;
}

} // namespace Torv::App::Settings
