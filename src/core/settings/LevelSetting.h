#pragma once

#include "core/common/IEnumerableExtensions.h"
#include "core/settings/SettingBase.h"

namespace Torv::App::Settings {

BOOST_DEFINE_ENUM_CLASS(GameLevelType, Tutorial, Normal, Special, Challenge)

/// One row per level.
struct LevelSetting : SettingBase<LevelSetting> {
    struct LevelData {
        std::string ID;
        GameLevelType Type = GameLevelType::Tutorial;
        int StageIndex = 0;                  ///< The `Level` key of its stage rows.
        std::vector<std::string> ItemIDList; ///< Held from the start, in an item list of their own.
        std::string Prefab;
        std::vector<std::string> IgnoreTownList; ///< Towns in which the level is not offered.
        std::vector<std::string> IgnoreFacilityList;
        std::vector<std::string> IgnoreItemList;
        std::vector<std::string> IgnoreCapsuleList;
    };

    std::vector<LevelData> LevelDataList;

    void SetData(std::vector<LevelData> rows) { LevelDataList = std::move(rows); }
    const LevelData* GetLevelData(std::string_view id) const { return FindByID(LevelDataList, id); }
    /// The levels of a kind that a town offers.
    std::vector<const LevelData*> GetLevelDataListByType(GameLevelType type, std::string_view townID) const {
        return FindRows(LevelDataList, [&](const auto& row) {
            return row.Type == type && !Core::Contains(row.IgnoreTownList, townID);
        });
    }

    static std::string GetSpriteAddress(const LevelData& row) { return "Sprite/Level/" + row.Prefab + ".png"; }
};

using LevelData = LevelSetting::LevelData;

} // namespace Torv::App::Settings
