#pragma once

#include "abilities/common/RuleAbility.h"
#include "core/run/PlayData.h"

namespace Torv::App::InGame::Model {

/// A value for every so many development levels. Values: value, levels per value.
class DevelopmentLevelCountParameterUpAbility : public RuleAbility {
    float GetValueImple(IAbilityUser*) override {
        const int steps = IntValue(1) == 0 ? 0 : PlayData::Instance()->DevelopmentLevel / IntValue(1);
        return static_cast<float>(SaturatingMultiply(steps, IntValue(0)));
    }
};

} // namespace Torv::App::InGame::Model
