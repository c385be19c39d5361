#pragma once

#include "abilities/common/RuleAbility.h"
#include "core/run/PlayData.h"

namespace Torv::App::InGame::Model {

/// Adds to the tokens that each stage end grants. Values: tokens.
class TokenRewardUpAbility : public RuleAbility {
    void Start() override { HoldRaise(PlayData::Instance()->TokenRewardUPCount[ToIndex(TokenValue(0))], IntValue(0)); }
};

} // namespace Torv::App::InGame::Model
