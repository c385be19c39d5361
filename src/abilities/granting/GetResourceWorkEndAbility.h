#pragma once

#include "abilities/common/TileAbility.h"

namespace Torv::App::InGame::Model {

/// Produces a resource as works complete, by chance or by count.
/// Values: units granted; chance, or works per grant; for `Count`, works until the facility is removed (0 for never).
class GetResourceWorkEndAbility : public TileAbility {
public:
    enum class GetType { Rate, Count, AroundCount, RateRandom };

    explicit GetResourceWorkEndAbility(GetType getType) : m_getType(getType) {}

private:
    void Start() override;
    void StartCounting();
    void GrantByCount();
    void GrantByChance();
    void CountTowardsRemoval();
    int WorksPerGrant() const { return SaturatingSubtract(IntValue(1), Bonus()); }
    int WorkLimit() const { return AbilityData().TypeValues.size() > 2 ? IntValue(2) : 0; }

    GetType m_getType;
};

} // namespace Torv::App::InGame::Model
