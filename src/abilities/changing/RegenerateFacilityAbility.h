#pragma once

#include "abilities/common/TileAbility.h"

namespace Torv::App::InGame::Model {

/// Brings a removed facility back at its first level: on its own tile (for a ground, which stays to hear of the
/// removal), or from the tile above onto the tile below. Values: chance.
class RegenerateFacilityAbility : public TileAbility {
public:
    enum class GenerateType { Self, UpDown };

    explicit RegenerateFacilityAbility(GenerateType type) : m_type(type) {}

private:
    void Start() override {
        if (m_type == GenerateType::Self) {
            Listen(Tile().OnDestroyFacilityAfterSubject(), [this](const std::string& id) {
                if (Roll(100) < IntValue(0))
                    PlaceIfEmpty(&Tile(), id);
            });
        } else if (Tile().Up) {
            Listen(Tile().Up->OnDestroyFacilitySubject(), [this](const FacilityBase* leaving) {
                if (leaving && Tile().LuckCheck(IntValue(0)))
                    PlaceIfEmpty(Tile().Down, leaving->ID());
            });
        }
    }

    static void PlaceIfEmpty(LandTile* tile, const std::string& id) {
        if (tile && !tile->Facility())
            tile->ChangeFacility(id, true);
    }

    GenerateType m_type;
};

} // namespace Torv::App::InGame::Model
