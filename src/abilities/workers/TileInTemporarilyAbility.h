#pragma once

#include "abilities/workers/TemporaryRaiseAbility.h"

namespace Torv::App::InGame::Model {

/// Raises each worker that steps onto the tile. Values: raise, seconds.
class TileInTemporarilyAbility : public TemporaryRaiseAbility {
    int RaiseValue() const override { return IntValue(0); }

    void Start() override {
        if (AbilityData().TargetType == AbilityTargetType::CharacterAll)
            Listen(Tile().OnCharacterIn(), [this](CharacterBase* worker) { Raise(*worker, FloatValue(1)); });
        TemporaryRaiseAbility::Start();
    }
};

} // namespace Torv::App::InGame::Model
