#pragma once

#include "abilities/common/TileAbility.h"

namespace Torv::App::InGame::Model {

/// Leaves resources behind when the facility is removed. Values: units.
class GetResourceFacilityRemoveAbility : public TileAbility {
    void Start() override {
        Listen(Tile().OnDestroyFacilitySubject(), [this](const FacilityBase* leaving) {
            Grant(ResourceValue(0), SaturatingAdd(IntValue(0), leaving->AbilityTypeValue.Value()));
        });
    }
};

} // namespace Torv::App::InGame::Model
