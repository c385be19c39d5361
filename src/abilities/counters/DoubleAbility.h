#pragma once

#include "abilities/common/TileAbility.h"

namespace Torv::App::InGame::Model {

/// Double or nothing after each work. Values: stake, greatest winning roll of 0 to 99.
class DoubleAbility : public TileAbility {
    void Start() override {
        Listen(Tile().OnWorkCompleted(), [this] {
            const bool isWon = Roll(100) <= IntValue(1);
            SetCount(isWon ? SaturatingAdd(Count(), 1) : 0);
            if (isWon)
                Report(UseFacilityAbilityType::Enhance);
            if (!IsRemoved())
                ShowCount();
        });
        ShowKeptCount();
    }

    float GetValueImple(IAbilityUser*) override {
        const double stake = IntValue(0);
        return static_cast<float>(Saturate(std::ldexp(stake, Count()) - stake));
    }
};

} // namespace Torv::App::InGame::Model
