#pragma once

#include "abilities/workers/TemporaryRaiseAbility.h"

namespace Torv::App::InGame::Model {

/// Raises the walking workers of each completed work. The facility's count adds to the raise, its bonus to the time.
/// Values: raise, seconds.
class WorkCompleteTemporarilyAbility : public TemporaryRaiseAbility {
    int RaiseValue() const override { return SaturatingAdd(IntValue(0), Count()); }

    void Start() override {
        Listen(Tile().OnWorkCompleted(), [this](const LandTile::WorkData& work) {
            if (!work.worker || RaiseValue() == 0)
                return;
            for (const auto& worker : WorkerList(*work.worker)) {
                if (CharacterBase* character = worker->AsCharacter())
                    Raise(*character, FloatValue(1) + static_cast<float>(Bonus()));
            }
        });
        TemporaryRaiseAbility::Start();
    }
};

} // namespace Torv::App::InGame::Model
