/*
 * Keeps the shop's special rows in memory: SetData swaps in a whole new list, FindSpecialData
 * looks a row up by its ID, and GetSpriteAddress builds an image path from a row's Prefab.
 */
#pragma once

#include "core/settings/SettingBase.h"

namespace Torv::App::Settings {

BOOST_DEFINE_ENUM_CLASS(SpecialType, BuyToken, BuyResource, Capsule_ID, Capsule_Rarity, RandomLevelUP, RandomItem,
                        AddCharacter)

/// One row per capsule or service that the shop sells.
struct SpecialSetting : SettingBase<SpecialSetting> {
    struct SpecialData {
        std::string ID;
        SpecialType Type = SpecialType::BuyToken;
        int Price = 0;
        int Rarity = 0;
        std::string Prefab;
        std::vector<std::string> TypeValues;
        std::vector<std::string> TypeTargetValues;
    };

    std::vector<SpecialData> SpecialDataList;

    // Replaces the whole list, so a row pointer obtained before this call must not be used after
    // it.
    void SetData(std::vector<SpecialData> rows) { SpecialDataList = std::move(rows); }
    const SpecialData* FindSpecialData(std::string_view id) const { return FindByID(SpecialDataList, id); }

    static std::string GetSpriteAddress(const SpecialData& row) { return "Sprite/Special/" + row.Prefab + ".png"; }
};

using SpecialData = SpecialSetting::SpecialData;

} // namespace Torv::App::Settings
