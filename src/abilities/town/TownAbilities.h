#pragma once

#include "abilities/common/TileAbility.h"

namespace Torv::App::InGame::Model {

/// When its facility is removed, not when it is built over, the coming draws get one more rare card.
class NextRareFacilityAbility : public TileAbility {
    void Start() override;
};

/// A development level's gift of single random resources at every stage start.
class ResourceTownAbility : public RuleAbility {
    void Start() override;
    void Execute();
};

} // namespace Torv::App::InGame::Model
