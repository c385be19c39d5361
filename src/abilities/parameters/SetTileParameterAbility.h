#pragma once

#include "abilities/common/TileAbility.h"

namespace Torv::App::InGame::Model {

/// Sets a flag of its tile. The flags are not counted: of two such abilities, the first to go clears the flag.
class SetTileParameterAbility : public TileAbility {
public:
    enum class ParameterType { PriorityRemove, PriorityGenerate, ProhibitedWork, ResourceBoost, LucBoost };

    explicit SetTileParameterAbility(ParameterType type) : m_type(type) {}

private:
    void Start() override {
        static constexpr std::array flags{&LandTile::IsPriorityRemove, &LandTile::IsPriorityGenerate,
                                          &LandTile::IsProhibitedWork, &LandTile::IsResourceBoost,
                                          &LandTile::IsLucBoost};
        bool& flag = Tile().*flags[ToIndex(m_type)];
        flag = true;
        OnRemove([&flag] { flag = false; });
    }

    ParameterType m_type;
};

} // namespace Torv::App::InGame::Model
