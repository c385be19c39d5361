#pragma once

#include "abilities/common/TileAbility.h"

namespace Torv::App::InGame::Model {

/// Follows each completion on its tile with a forced one, which is marked so that it causes no third.
class WildCardGroundAbility : public TileAbility {
    void Start() override {
        Listen(Tile().OnWorkCompleted(), [this](const LandTile::WorkData& work) {
            if (!work.isWildCardEffect)
                Tile().WorkForceEndTask(1, true);
        });
    }
};

} // namespace Torv::App::InGame::Model
