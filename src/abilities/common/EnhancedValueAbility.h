#pragma once

#include "abilities/common/TileAbility.h"

namespace Torv::App::InGame::Model {

/// An ability whose value is the count that it has built up on its facility.
class EnhancedValueAbility : public TileAbility {
protected:
    float GetValueImple(IAbilityUser*) override { return static_cast<float>(Count()); }
};

} // namespace Torv::App::InGame::Model
