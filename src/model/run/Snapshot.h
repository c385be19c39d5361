#pragma once

#include "core/save/InterruptionData.h"
#include "model/ModelFwd.h"

namespace Torv::App::InGame::Model {

/// The run as it stands, with the current seeds. Workers, the level's own items and hold marks are not saved.
InterruptionData BuildSnapshot(const TileGrid& tiles, const ItemManager& itemManager);

} // namespace Torv::App::InGame::Model
