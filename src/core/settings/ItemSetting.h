#pragma once

#include "core/settings/SettingBase.h"

namespace Torv::App::Settings {

/// Only `Normal` items are drawn and listed; the others come from the item lists of towns and levels.
BOOST_DEFINE_ENUM_CLASS(ItemType, Normal, Initial, Level)

/// One row per item.
struct ItemSetting : SettingBase<ItemSetting> {
    struct ItemData {
        std::string ID;
        ItemType Type = ItemType::Normal;
        int Price = 0;
        int Rarity = 0;
        std::string Prefab;
        std::vector<std::string> AbilityIDList;
    };

    std::vector<ItemData> ItemDataList;

    void SetData(std::vector<ItemData> rows) { ItemDataList = std::move(rows); }
    const ItemData* FindItemData(std::string_view id) const { return FindByID(ItemDataList, id); }

    static std::string GetSpriteAddress(const ItemData& row) { return "Sprite/Item/" + row.Prefab + ".png"; }
};

using ItemData = ItemSetting::ItemData;

} // namespace Torv::App::Settings
