#pragma once

#include "abilities/common/TileAbility.h"
#include "model/board/CharacterBase.h"

namespace Torv::App::InGame::Model {

/// Raises the next payout of each worker that steps onto the tile. Values: percent.
class TileInRewardUpAbility : public TileAbility {
    void Start() override {
        Listen(Tile().OnCharacterIn(),
               [this](CharacterBase* worker) { worker->RegisterRewardUpAbility(this, IntValue(0)); });
    }
};

} // namespace Torv::App::InGame::Model
