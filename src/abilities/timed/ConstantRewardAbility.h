#pragma once

#include "abilities/common/TileAbility.h"
#include "core/run/PlayData.h"

namespace Torv::App::InGame::Model {

/// Pays a constant reward after each cool-down, and once more for each forced work end.
/// Values: cool-down; base reward (per level for `DevelopmentLevel`); for `RandomReward`, the rest of the bound.
class ConstantRewardAbility : public TileAbility {
public:
    enum class Type { Normal, RandomReward, DevelopmentLevel, AroundReward };

    explicit ConstantRewardAbility(Type type) : m_type(type) {}

private:
    void Start() override {
        RepeatEvery(FloatValue(0), [this] { Tile().ConstantRewardTask(BaseReward(), false, false); });
        Listen(Tile().OnWorkForceEnd(),
               [this](bool isWildCardEffect) { Tile().ConstantRewardTask(BaseReward(), true, isWildCardEffect); });
    }

    BigInteger BaseReward() const {
        if (m_type == Type::Normal)
            return IntValue(1);
        if (m_type == Type::RandomReward)
            return Roll(SaturatingAdd(IntValue(1), IntValue(2)));
        if (m_type == Type::DevelopmentLevel)
            return BigInteger(IntValue(1)) * PlayData::Instance()->DevelopmentLevel;
        BigInteger sum;
        for (const LandTile* tile : GameLogicUtility::GetAround8Tile(&Tile())) {
            if (tile->Facility())
                sum += tile->Facility()->CurrentReward();
        }
        return sum;
    }

    Type m_type;
};

} // namespace Torv::App::InGame::Model
