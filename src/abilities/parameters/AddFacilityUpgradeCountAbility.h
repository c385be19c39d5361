#pragma once

#include "abilities/common/RuleAbility.h"
#include "core/run/PlayData.h"

namespace Torv::App::InGame::Model {

/// Adds a facility draw to every later stage. The draw stays when the ability goes.
class AddFacilityUpgradeCountAbility : public RuleAbility {
    void Start() override { ++PlayData::Instance()->AddFacilityUpgradeCount; }
};

} // namespace Torv::App::InGame::Model
