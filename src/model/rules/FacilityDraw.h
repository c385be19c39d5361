#pragma once

#include "model/ModelFwd.h"
#include "model/events/DrawEvents.h"

namespace Torv::App::InGame::Model::GameLogicUtility {

/// Deals new cards. Held cards of the previous deal keep their slots, and none of its IDs is dealt afresh. The deal is
/// short, or empty, when too few facilities can be placed.
FacilityDeal FacilityLottery(GameLogicContext& context, const FacilityDeal& choiceDatas, bool isRelottery,
                             const std::vector<std::string>& ignoreFacilityIDs = {});

/// A card with every tile that accepts the facility; null for an empty ID.
std::shared_ptr<ChoiceFacilityData> GetChoiceFacilityData(const std::string& facilityID, const TileGrid& tiles);

/// Works out the tiles and statuses of the cards again, in place.
const FacilityDeal& UpdateFacilityChoiceData(const FacilityDeal& choiceDatas, const TileGrid& tiles);

/// The facility that a random change yields; empty when the drawn rarity has no candidate.
std::string FacilityRandomChangeLottery(bool isRare);

} // namespace Torv::App::InGame::Model::GameLogicUtility
