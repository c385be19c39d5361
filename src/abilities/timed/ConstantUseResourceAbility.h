#pragma once

#include "abilities/common/TileAbility.h"

namespace Torv::App::InGame::Model {

/// Pays a resource after each cool-down, to keep a bonus on or to make its left and right neighbours pay again.
/// The facility's count is 1 while the last payment succeeded.
/// Values: cost (per neighbour for `WorkCompleted`); cool-down; bonus, or forced work ends per neighbour.
class ConstantUseResourceAbility : public TileAbility {
public:
    enum class Type { RewardUp, CharacterStatusUp, WorkCompleted };

    explicit ConstantUseResourceAbility(Type type) : m_type(type) {}

private:
    void Start() override {
        if (m_type == Type::RewardUp) {
            AfterFirstDisplayDelay([this] { Report(UseFacilityAbilityType::AbilityValid, Count()); });
            OnRemove([this] { Report(UseFacilityAbilityType::AbilityValid, 0); });
        }
        RepeatEvery(FloatValue(1), [this] { m_type == Type::WorkCompleted ? ForceNeighbours() : BuyBonus(); });
    }

    bool Pay(int shares) const {
        const bool isPaid = Spend(ResourceValue(0), SaturatingMultiply(Boosted(IntValue(0)), shares));
        SetCount(isPaid ? 1 : 0);
        return isPaid;
    }

    void BuyBonus() const {
        Pay(1);
        if (m_type == Type::RewardUp && !IsRemoved())
            Report(UseFacilityAbilityType::AbilityValid, Count());
    }

    void ForceNeighbours() const {
        std::vector<LandTile*> neighbours;
        for (LandTile* tile : {Tile().Left, Tile().Right}) {
            if (tile && tile->Facility() && tile->Facility()->FacilityData().IsReword)
                neighbours.push_back(tile);
        }
        if (!Pay(static_cast<int>(neighbours.size())))
            return;
        for (LandTile* tile : neighbours)
            tile->WorkForceEndTask(Boosted(IntValue(2)), true);
    }

    float GetValueImple(IAbilityUser*) override {
        if (m_type == Type::WorkCompleted || Count() == 0)
            return 0;
        // The reward formula reads a multiplier in percent.
        return static_cast<float>(SaturatingAdd(Boosted(IntValue(2)), m_type == Type::RewardUp ? 100 : 0));
    }

    Type m_type;
};

} // namespace Torv::App::InGame::Model
