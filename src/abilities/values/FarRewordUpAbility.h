#pragma once

#include "abilities/common/TileAbility.h"

namespace Torv::App::InGame::Model {

/// A value for each row between the tile and the bottom of the board. Values: value per row.
class FarRewordUpAbility : public TileAbility {
    float GetValueImple(IAbilityUser*) override {
        const int distance = Context().Tiles.Height() - 1 - Tile().Position.y;
        return static_cast<float>(SaturatingMultiply(distance, IntValue(0)));
    }
};

} // namespace Torv::App::InGame::Model
