#pragma once

#include "engine/scene/Node.h"

namespace Torv::App::InGame::View {

/// Builds the board's views into the in-game scene: the board with its cells (`TileViewManager`), the background
/// towns (`TileBackGroundView`), the round money counter (`RoundMoneyView`), the tile picker (`TileSelectView`) and
/// the tile info panel (`TileInfoPanelView`). `root` is the scene's canvas-sized root; the views find their
/// neighbours in `Awake`, so the rest of the scene may be built before or after.
void BuildBoardViews(Node& root);

/// Registers the cell template at `TileSetting`'s address. BuildBoardViews does it too.
void RegisterTileTemplate();

} // namespace Torv::App::InGame::View
