#pragma once

#include "abilities/common/FacilitySources.h"
#include "abilities/common/TileAbility.h"

namespace Torv::App::InGame::Model {

/// An ability whose value counts other facilities, which are then shown as its sources.
class CountingAbility : public TileAbility {
public:
    std::vector<IAbilityOwner*> GetAbilityGeneratSource() override { return m_targetFacilityList.Owners(); }

protected:
    /// The own tile never counts.
    int CountFacilities(const std::vector<LandTile*>& tiles, bool listedOnly) {
        m_targetFacilityList.Clear();
        for (const LandTile* tile : tiles) {
            if (tile != &Tile() && tile->Facility() && (!listedOnly || HoldsListed(*tile)))
                m_targetFacilityList.Add(tile->Facility());
        }
        return m_targetFacilityList.Size();
    }

private:
    FacilitySources m_targetFacilityList;
};

} // namespace Torv::App::InGame::Model
