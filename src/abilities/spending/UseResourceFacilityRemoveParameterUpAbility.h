#pragma once

#include "abilities/common/SingleWorkAbility.h"

namespace Torv::App::InGame::Model {

/// Pays and removes another listed facility to raise each payout. A resource boost doubles the cost and the removals,
/// but not the raise. Values: raise, cost.
class UseResourceFacilityRemoveParameterUpAbility : public SingleWorkAbility {
    bool TryRaise() override {
        std::vector<LandTile*> candidates;
        for (const FacilityBase* facility : GameLogicUtility::FindFacilitysByIDs(Context(), Names())) {
            if (facility != Facility())
                candidates.push_back(facility->OwnerTile());
        }
        std::vector<const FacilityBase*> picked;
        while (!candidates.empty() && std::ssize(picked) < Boosted(1)) {
            LandTile* tile = GameLogicUtility::RemoveTileLottery(candidates);
            if (!tile)
                break;
            picked.push_back(tile->Facility());
            std::erase(candidates, tile);
        }
        if (picked.empty() || !Spend(ResourceValue(0), Boosted(IntValue(1))))
            return false;
        // The spend, and each removal, may have moved or replaced a picked facility: only those still standing go.
        for (const FacilityBase* facility : picked) {
            if (LandTile* tile = facility->OwnerTile(); tile && tile->Facility() == facility)
                tile->RemoveFacility(true);
        }
        return true;
    }
};

} // namespace Torv::App::InGame::Model
