#pragma once

#include "core/settings/AbilityType.h"
#include "core/settings/SettingBase.h"

namespace Torv::App::Settings {

/// One row per ability.
struct AbilitySetting : SettingBase<AbilitySetting> {
    struct AbilityData {
        std::string ID;
        AbilityType Type = AbilityType::Passive;
        std::vector<std::string> TypeValues;       ///< Parameters as decimal text, read by position.
        std::vector<std::string> TypeTargetValues; ///< What the behaviour watches or acts on.
        AbilityEffectType EffectType = AbilityEffectType::None;
        AbilityTargetType TargetType = AbilityTargetType::None;
        std::vector<std::string> TargetValues; ///< Facility IDs, for the target types that end in "ID".
    };

    std::vector<AbilityData> AbilityDataList;

    void SetData(std::vector<AbilityData> rows) { AbilityDataList = std::move(rows); }
    const AbilityData* FindAbilityData(std::string_view id) const { return FindByID(AbilityDataList, id); }
};

using AbilityData = AbilitySetting::AbilityData;

} // namespace Torv::App::Settings
