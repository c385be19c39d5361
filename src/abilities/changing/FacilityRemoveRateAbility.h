#pragma once

#include "abilities/common/TileAbility.h"

namespace Torv::App::InGame::Model {

/// May remove the facility after each work, once every other ability has heard of that work. Values: chance.
class FacilityRemoveRateAbility : public TileAbility {
    void Start() override {
        Listen(Tile().WorkCompletedAfterSubject(), [this] {
            if (Tile().LuckCheck(IntValue(0)))
                Tile().RemoveFacility(true);
        });
    }
};

} // namespace Torv::App::InGame::Model
