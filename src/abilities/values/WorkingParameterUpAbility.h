#pragma once

#include "abilities/common/TileAbility.h"

namespace Torv::App::InGame::Model {

/// A value while a work is running on its tile. Values: value.
class WorkingParameterUpAbility : public TileAbility {
public:
    std::vector<IAbilityOwner*> GetAbilityGeneratSource() override { return OwnerIf(Tile().IsWorking()); }

private:
    float GetValueImple(IAbilityUser*) override { return Tile().IsWorking() ? static_cast<float>(IntValue(0)) : 0; }
};

} // namespace Torv::App::InGame::Model
