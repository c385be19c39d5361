#pragma once

#include "abilities/common/TileAbility.h"

namespace Torv::App::InGame::Model {

/// Produces a resource after each cool-down, and once more for each forced work end. Values: units, cool-down.
class ConstantResourceAbility : public TileAbility {
    void Start() override {
        const auto produce = [this] { GrantWithLeftovers(ResourceValue(0), IntValue(0)); };
        RepeatEvery(FloatValue(1), produce);
        Listen(Tile().OnWorkForceEnd(), produce);
    }
};

} // namespace Torv::App::InGame::Model
