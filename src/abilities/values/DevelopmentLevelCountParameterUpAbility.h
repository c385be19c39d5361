#pragma once

#include "abilities/common/RuleAbility.h"
#include "core/run/PlayData.h"

namespace Torv::App::InGame::Model {

/// A value for every so many development levels. Values: value, levels per value.
class DevelopmentLevelCountParameterUpAbility : public RuleAbility {
    float GetValueImple(IAbilityUser*) override {
        // In 64 bits, since the lowest level divided by -1 does not fit an int.
        const std::int64_t steps =
            IntValue(1) == 0 ? 0 : std::int64_t{PlayData::Instance()->DevelopmentLevel} / IntValue(1);
        return static_cast<float>(SaturatingMultiply(Saturate(steps), IntValue(0)));
    }
};

} // namespace Torv::App::InGame::Model
