/*
 * Holds the abilities that towns grant at development levels and finds them by town and level.
 * Several rows may share a town, so an ID alone does not identify a row. The pointers returned
 * lead into the list and are valid only until the rows are replaced or the asset is destroyed.
 */
#pragma once

#include "core/settings/SettingBase.h"

namespace Torv::App::Settings {

BOOST_DEFINE_ENUM_CLASS(DevelopmentLevelType, AddCharacter, RewordUP, WorkSpeedUP, TokenUP, ShopCoinUP)

/// Per town, the development levels that grant an ability.
struct DevelopmentLevelSetting : SettingBase<DevelopmentLevelSetting> {
    struct DevelopmentLevelData {
        std::string ID; ///< The town.
        int Level = 0;
        std::string Prefab;
        std::string AbilityID;
    };

    std::vector<DevelopmentLevelData> DevelopmentLevelDataList;

    void SetData(std::vector<DevelopmentLevelData> rows) { DevelopmentLevelDataList = std::move(rows); }
    const DevelopmentLevelData* GetDevelopmentLevelData(std::string_view townID, int count) const {
        // The level must match exactly: with rows for 3 and 5, a count of 4 gives null, not the
        // row for 3.
        return FindRow(DevelopmentLevelDataList,
                       [&](const auto& row) { return row.Level == count && row.ID == townID; });
    }
    std::vector<const DevelopmentLevelData*> GetDevelopmentLevelDataList(std::string_view townID) const {
        return FindRows(DevelopmentLevelDataList, [&](const auto& row) { return row.ID == townID; });
    }

    static std::string GetSpriteAddress(const DevelopmentLevelData& row) {
        return "Sprite/DevelopmentLevel/" + row.Prefab + ".png";
    }
};

using DevelopmentLevelData = DevelopmentLevelSetting::DevelopmentLevelData;

} // namespace Torv::App::Settings
