#pragma once

#include "abilities/common/RuleAbility.h"
#include "core/run/PlayData.h"

namespace Torv::App::InGame::Model {

/// Makes rare facilities likelier in draws. Values: bonus.
class RarityRateUpAbility : public RuleAbility {
    void Start() override { HoldRaise(PlayData::Instance()->RarityRateUpValue2, IntValue(0)); }
};

} // namespace Torv::App::InGame::Model
