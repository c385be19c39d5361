#pragma once

#include "abilities/common/TileAbility.h"
#include "model/rules/RandomManager.h"

namespace Torv::App::InGame::Model {

/// After a work, spends a resource and its own facility to level up a random facility. Values: cost.
class FacilityLevelupAbility : public TileAbility {
    void Start() override {
        Listen(Tile().OnWorkCompleted(), [this] {
            const FacilityBase* facility = Facility();
            auto candidates = GameLogicUtility::GetAllFacility(Context());
            std::erase_if(candidates, [](const FacilityBase* candidate) { return candidate->IsMaxLevel(); });
            const FacilityBase* picked = RandomExtensions::Random(candidates, RandomManager::Instance().AbilityRandom);
            if (!picked || !Spend(ResourceValue(0), IntValue(0)))
                return;
            if (LandTile* tile = picked->OwnerTile())
                tile->LevelUpFacility(true);
            RemoveIfStanding(facility);
        });
    }
};

} // namespace Torv::App::InGame::Model
