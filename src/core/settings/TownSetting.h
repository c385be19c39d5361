#pragma once

#include "core/settings/SettingBase.h"

namespace Torv::App::Settings {

/// The names double as the town IDs of the master data and the saves.
BOOST_DEFINE_ENUM_CLASS(TownType, OfficeTown, ResourceTown, MerchantTown, RobotTown, LuckyTown, MaxCount)

/// One row per town, in the order in which the pickers show them.
struct TownSetting : SettingBase<TownSetting> {
    struct TownData {
        std::string ID;
        std::vector<std::string> ItemIDList; ///< What a new run starts with.
        std::string Prefab;
        std::vector<std::string> IgnoreFacilityList;
        std::vector<std::string> IgnoreItemList;
        std::vector<std::string> IgnoreCapsuleList;
    };

    std::vector<TownData> TownDataList;

    void SetData(std::vector<TownData> rows) { TownDataList = std::move(rows); }
    const TownData* GetTownData(std::string_view id) const { return FindByID(TownDataList, id); }

    static std::string GetSpriteAddress(const TownData& row) { return "Sprite/Town/" + row.Prefab + ".png"; }
};

using TownData = TownSetting::TownData;

} // namespace Torv::App::Settings
