/*
 * Draws an item by rarity weight when the tile's facility is destroyed, and announces it once it
 * has been added.
 */
#pragma once

#include "abilities/common/TileAbility.h"
#include "core/settings/GameSetting.h"
#include "model/items/ItemManager.h"

namespace Torv::App::InGame::Model {

/// Leaves a random item behind when the facility is removed.
class GetItemWorkEndAbility : public TileAbility {
    void Start() override {
        Listen(Tile().OnDestroyFacilitySubject(), [this] {
            ItemManager& items = *Context().ItemManager;
            const auto id = GameLogicUtility::ItemLottery(items, GameSetting::Instance()->RandomItemRarityWeight);
            // An empty id skips the add, and a null result skips the event, so listeners hear only
            // of items actually added.
            if (const ItemBase* item = id.empty() ? nullptr : items.AddItem(id, true))
                Context().OnAddItemSubject.OnNext({item->ID(), item->Index()});
        });
    }
};

} // namespace Torv::App::InGame::Model
