#pragma once

#include "abilities/item/ItemAbilityBase.h"

namespace Torv::App::InGame::Model {

/// Pays for completed work anywhere on the board: every so many completions, or by chance.
class ItemWorkCompleteAbility : public ItemAbilityBase {
public:
    enum class TargetType { All, ID };
    enum class GetType { Coutn, Rate };

    ItemWorkCompleteAbility(TargetType targetType, GetType getType) : m_targetType(targetType), m_getType(getType) {}

private:
    void Start() override;
    void Execute(const LandTile& tile);
    /// True when this completion earns a payout.
    bool CountCompletion();

    TargetType m_targetType;
    GetType m_getType;
};

/// A chance that a facility goes up a level when it completes its work.
class ItemWorkCompleteFacilityLevelUpAbility : public ItemAbilityBase {
    void Start() override;
};

/// Counts down on the payouts of some facilities; at zero, others pay once more.
class ItemFacilityWorkCompletedAbility : public ItemAbilityBase {
public:
    /// What counts: the money paid, or the payouts of at least a given size.
    enum class Type { TotalReward, RewardCount };

    explicit ItemFacilityWorkCompletedAbility(Type type) : m_type(type) {}

private:
    void Start() override;
    void OnWorkEnd(const LandTile& tile, const BigInteger& reward);

    Type m_type;
};

/// A chance that the item breaks, at every completion.
class ItemRemoveRateAbility : public ItemAbilityBase {
    void Start() override;
};

} // namespace Torv::App::InGame::Model
