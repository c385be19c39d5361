#pragma once

#include "abilities/common/FacilitySources.h"
#include "abilities/common/SingleWorkAbility.h"

namespace Torv::App::InGame::Model {

/// Pays to raise each payout; every listed facility around takes 1 off the cost, down to 1. Values: raise, cost.
class UseResourceDecreaseParameterUpAbility : public SingleWorkAbility {
public:
    std::vector<IAbilityOwner*> GetAbilityGeneratSource() override {
        return IsRaised() ? m_addFacilityList.Owners() : std::vector<IAbilityOwner*>();
    }

private:
    bool TryRaise() override {
        m_addFacilityList.Clear();
        int cost = IntValue(1);
        for (const LandTile* tile : GameLogicUtility::GetAround8Tile(&Tile())) {
            if (cost > 1 && HoldsListed(*tile)) {
                m_addFacilityList.Add(tile->Facility());
                --cost;
            }
        }
        return Spend(ResourceValue(0), Boosted(cost));
    }

    int RaisedValue() const override { return Boosted(IntValue(0)); }

    FacilitySources m_addFacilityList;
};

} // namespace Torv::App::InGame::Model
