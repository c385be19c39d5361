#pragma once

#include "abilities/common/TileAbility.h"

namespace Torv::App::InGame::Model {

/// When its left or right neighbour completes a work, buys it one more completion per unit paid. Values: cost.
class UseResourceFacilityWorkCompletedAbility : public TileAbility {
    void Start() override {
        for (LandTile* neighbour : {Tile().Left, Tile().Right}) {
            if (!neighbour)
                continue;
            Listen(neighbour->OnWorkCompleted(), [this, neighbour](const LandTile::WorkData& work) {
                const int count = Boosted(IntValue(0));
                if (!work.isWildCardEffect && neighbour->Facility() && Spend(ResourceValue(0), count))
                    neighbour->WorkForceEndTask(count, true);
            });
        }
    }
};

} // namespace Torv::App::InGame::Model
