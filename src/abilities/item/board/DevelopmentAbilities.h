#pragma once

#include "abilities/item/ItemAbilityBase.h"

namespace Torv::App::InGame::Model {

/// Raises the development level once. The levels stay when the item goes.
class ItemDevelopmentLevelUpAbility : public ItemAbilityBase {
    void Start() override;
};

/// Keeps one development level granted per so many listed facilities on the board.
class ItemFacilityCountDevelopmentLevelUpAbility : public ItemAbilityBase {
    void Start() override;
    void CheckTiles();

    int m_currentCount = 0;
};

} // namespace Torv::App::InGame::Model
