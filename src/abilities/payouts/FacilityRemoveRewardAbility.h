#pragma once

#include "abilities/common/TileAbility.h"

namespace Torv::App::InGame::Model {

/// Pays a last reward when the facility is removed. Values: base reward.
class FacilityRemoveRewardAbility : public TileAbility {
    void Start() override {
        Listen(Tile().OnDestroyFacilitySubject(), [this] { Tile().SimpleRewardTask(IntValue(0)); });
    }
};

} // namespace Torv::App::InGame::Model
