#pragma once

#include "abilities/common/RuleAbility.h"
#include "model/board/FacilityBase.h"

namespace Torv::App::InGame::Model {

/// Strengthens the abilities of the facilities it influences, through their `AbilityTypeValue`. Values: raise.
class FacilityTypeValueAbility : public RuleAbility {
    void AddAbilityUserImpl(IAbilityUser* user) override { Change(user, SaturatingAdd); }
    void RemoveAbilityUserImpl(IAbilityUser* user) override { Change(user, SaturatingSubtract); }

    void Change(IAbilityUser* user, int (*combine)(int, int)) const {
        if (FacilityBase* facility = user && !m_isTest ? user->AsFacility() : nullptr)
            facility->AbilityTypeValue.SetValue(combine(facility->AbilityTypeValue.Value(), IntValue(0)));
    }
};

} // namespace Torv::App::InGame::Model
