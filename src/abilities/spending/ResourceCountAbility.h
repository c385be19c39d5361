#pragma once

#include "abilities/common/RuleAbility.h"

namespace Torv::App::InGame::Model {

/// A value for each unit in stock. Values: value per unit, most units counted (0 for no cap).
class ResourceCountAbility : public RuleAbility {
public:
    std::vector<IAbilityOwner*> GetAbilityGeneratSource() override { return OwnerIf(Stock() > 0); }

private:
    int Stock() const { return ResourceUtility::GetResourceCount(ResourceValue(0)); }

    float GetValueImple(IAbilityUser*) override {
        const int counted = IntValue(1) > 0 ? std::clamp(Stock(), 0, IntValue(1)) : Stock();
        return static_cast<float>(SaturatingMultiply(counted, IntValue(0)));
    }
};

} // namespace Torv::App::InGame::Model
