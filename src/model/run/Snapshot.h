#pragma once

#include "core/save/InterruptionData.h"
#include "model/ModelFwd.h"
#include "model/events/DrawEvents.h"

namespace Torv::App::InGame::Model {

/// The run as it stands, with the current seeds and the last deal. Workers, the level's own items and the shop's hold
/// marks are not saved.
InterruptionData BuildSnapshot(const TileGrid& tiles, const ItemManager& itemManager, const FacilityDeal& lastDeal);

} // namespace Torv::App::InGame::Model
