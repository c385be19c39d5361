#pragma once

#include "abilities/item/ItemAbilityBase.h"

namespace Torv::App::InGame::Model {

/// Pays a random amount at its first stage end, in time to count toward the target, and is used up.
class ItemLotteryTicketAbility : public ItemAbilityBase {
    void Start() override;
    void OnStageEnd();
};

/// At every stage end, lastingly strengthens the one paying facility that stood out in the stage.
class ItemEveryRoundParameterUpAbility : public ItemAbilityBase {
public:
    /// Who stands out: the greatest user of a resource, the busiest, or the one that earned least.
    enum class Type { UseResource, WorkCount, GetCoin };

    explicit ItemEveryRoundParameterUpAbility(Type type) : m_type(type) {}

private:
    void Start() override;
    float GetValueImple(IAbilityUser* user) override;
    void Execute();
    FacilityBase* Choose() const;
    BigInteger Score(const FacilityRecord& record) const;

    Type m_type;
};

} // namespace Torv::App::InGame::Model
