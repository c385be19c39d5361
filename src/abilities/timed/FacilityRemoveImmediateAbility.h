#pragma once

#include "abilities/common/TileAbility.h"

namespace Torv::App::InGame::Model {

/// Removes the facility half a second of game time after it lands on the tile.
class FacilityRemoveImmediateAbility : public TileAbility {
    void Start() override {
        const auto restart = [this] { m_constantCts.Renew().Spawn(RemoveTask()); };
        Listen(Tile().OnAddFacility(), restart);
        OnRemove([this] { m_constantCts.End(); });
        restart();
    }

    Task<> RemoveTask() {
        if (!Facility())
            co_return;
        // The placement's own frame counts, but the removal never happens inside the placement.
        co_await Delay(0.5f - Time::DeltaTime());
        Tile().RemoveFacility(true);
    }

    Lifetime m_constantCts;
};

} // namespace Torv::App::InGame::Model
