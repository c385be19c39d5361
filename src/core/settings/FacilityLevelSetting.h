#pragma once

#include "core/settings/FacilitySetting.h"
#include "core/settings/SettingBase.h"

namespace Torv::App::Settings {

/// The cells highlighted as the range of a facility. Display only: abilities have their own target types.
BOOST_DEFINE_ENUM_CLASS(AbilityRengeType, None, All, Around, Around8, Edge, UDAll, LRAll, UD, LR, Down3, Up, Down, Left,
                        Right)

/// One row per kind of facility and level.
struct FacilityLevelSetting : SettingBase<FacilityLevelSetting> {
    struct FacilityLevelData {
        std::string ID; ///< Key of this level's description.
        std::string FacilityID;
        int Level = 0;
        float WorkTime = 0;
        int WorkReward = 0;
        float WorkCoolTime = 0; ///< Shown in the library; a run does not read it.
        int DevelopmentLevel = 0;
        Settings::AbilityRengeType AbilityRengeType = Settings::AbilityRengeType::None;
        std::vector<std::string> AbilityIDList;
    };

    std::vector<FacilityLevelData> FacilityDataList;

    void SetData(std::vector<FacilityLevelData> rows) { FacilityDataList = std::move(rows); }
    const FacilityLevelData* FindFacilityLevelData(std::string_view facilityID, int level) const {
        return FindRow(FacilityDataList,
                       [&](const auto& row) { return row.Level == level && row.FacilityID == facilityID; });
    }
    /// Whether the row's level is exactly its facility's maximum.
    static bool IsMaxLevelData(const FacilityLevelData& data) {
        const auto* facility = FacilitySetting::Instance()->FindFacilityData(data.FacilityID);
        return facility && facility->MaxLevel == data.Level;
    }
};

using FacilityLevelData = FacilityLevelSetting::FacilityLevelData;

} // namespace Torv::App::Settings
