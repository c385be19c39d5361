#pragma once

#include "abilities/common/RuleAbility.h"
#include "core/run/PlayData.h"

namespace Torv::App::InGame::Model {

/// A value from a development level on. Values: value, level.
class DevelopmentLevelOverParameterUpAbility : public RuleAbility {
    float GetValueImple(IAbilityUser*) override {
        return PlayData::Instance()->DevelopmentLevel >= IntValue(1) ? static_cast<float>(IntValue(0)) : 0;
    }
};

} // namespace Torv::App::InGame::Model
