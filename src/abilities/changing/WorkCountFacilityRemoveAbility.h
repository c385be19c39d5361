/*
 * Counts completed works in the facility's own RemoveCount and takes the facility off its tile
 * once the row's value is reached.
 */
#pragma once

#include "abilities/common/TileAbility.h"

namespace Torv::App::InGame::Model {

/// Removes its facility after a number of works. Values: completions.
class WorkCountFacilityRemoveAbility : public TileAbility {
    void Start() override {
        AfterFirstDisplayDelay([this] { Report(UseFacilityAbilityType::Countdown, WorksLeft()); });
        Listen(Tile().OnWorkCompleted(), [this] {
            ++OwnerFacility()->RemoveCount;
            Report(UseFacilityAbilityType::Countdown, WorksLeft());
            // With a value of 3 and RemoveCount at 0, three works report 2, 1 and 0.
            if (WorksLeft() <= 0)
                RemoveIfStanding(OwnerFacility());
        });
    }

    int WorksLeft() const { return SaturatingSubtract(IntValue(0), OwnerFacility()->RemoveCount); }
};

} // namespace Torv::App::InGame::Model
