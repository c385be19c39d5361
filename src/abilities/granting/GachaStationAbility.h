#pragma once

#include "abilities/common/TileAbility.h"

namespace Torv::App::InGame::Model {

/// Pays parts for a handful of random resources and tokens, then leaves the board. Values: draws, cost.
class GachaStationAbility : public TileAbility {
    void Start() override {
        Listen(Tile().OnWorkCompleted(), [this] {
            const FacilityBase* facility = Facility();
            if (!Spend(ResourceType::Parts, IntValue(1)))
                return;
            for (int i = 0; i < IntValue(0); ++i)
                Draw();
            RemoveIfStanding(facility);
        });
    }

    void Draw() const {
        switch (Roll(5)) {
        case 0:
            return Grant(ResourceType::Food, 1);
        case 1:
            return Grant(ResourceType::Energy, 1);
        case 2:
            return GrantTokens(TokenType::FacilityRelottery, 1);
        case 3:
            return GrantTokens(TokenType::FacilityReplace, 1);
        default:
            return GrantTokens(TokenType::ShopMoney, 1);
        }
    }
};

} // namespace Torv::App::InGame::Model
