#pragma once

#include "abilities/item/ItemAbilityBase.h"

namespace Torv::App::InGame::Model {

/// Pays at every stage start. A random resource is drawn anew each time.
class ItemStageStartAbility : public ItemAbilityBase {
    void Start() override;
    void Execute();
};

/// At every stage start, a chance to raise the level of a random facility.
class ItemStageStartLevelupAbility : public ItemAbilityBase {
    void Start() override;
    void Execute();
};

/// At every stage start, one shop coin per so many held, up to a cap.
class ItemShopCoinInterestAbility : public ItemAbilityBase {
    void Start() override;
    void Execute();
};

/// A level's own item: takes all money away before every stage but the first.
class UniqueItemAddPlayerAbility : public ItemAbilityBase {
    void Start() override;
    void Execute();
};

} // namespace Torv::App::InGame::Model
