#pragma once

#include "abilities/common/TileAbility.h"

namespace Torv::App::InGame::Model {

/// Pays a constant reward for each worker that steps onto the tile. Values: base reward.
class TileInRewardAbility : public TileAbility {
    void Start() override {
        Listen(Tile().OnCharacterIn(), [this] {
            if (Facility())
                Tile().ConstantRewardTask(IntValue(0), false, false);
        });
    }
};

} // namespace Torv::App::InGame::Model
