#pragma once

#include "abilities/common/TileAbility.h"

namespace Torv::App::InGame::Model {

/// Raises the luck of the eight tiles around. Values: percentage points.
class TileLukUpAbility : public TileAbility {
    void Start() override {
        for (LandTile* tile : GameLogicUtility::GetAround8Tile(&Tile()))
            HoldRaise(tile->AddLuck, IntValue(0));
    }
};

} // namespace Torv::App::InGame::Model
