/*
 * Holds the table of grounds, finds a ground by its ID and builds the addresses of its picture and
 * prefab. The pointer from a lookup leads into the list, so it ends with the next SetData.
 */
#pragma once

#include "core/settings/SettingBase.h"

namespace Torv::App::Settings {

BOOST_DEFINE_ENUM_CLASS(GroundType, Empty, SimpleGround)

/// One row per ground that can lie under facilities.
struct GroundSetting : SettingBase<GroundSetting> {
    struct GroundData {
        std::string ID;
        GroundType Type = GroundType::Empty;
        int Price = 0;
        int Rarity = 0;
        std::string Prefab;
        std::vector<std::string> AbilityIDList;
    };

    std::vector<GroundData> GroundDataList;

    void SetData(std::vector<GroundData> rows) { GroundDataList = std::move(rows); }
    const GroundData* FindGroundData(std::string_view id) const { return FindByID(GroundDataList, id); }

    static std::string GetSpriteAddress(const GroundData& row) { return "Sprite/Ground/" + row.Prefab + ".png"; }
    // The same prefab serves every ground; a row's Prefab field names only its sprite.
    static std::string GetPrefabAddress() { return "Prefabs/Ground/BaseGround.prefab"; }
};

using GroundData = GroundSetting::GroundData;

} // namespace Torv::App::Settings
