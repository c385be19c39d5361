#pragma once

#include "ingame/board/tiles/TilePicking.h"
#include "ingame/cards/FacilityStatusUI.h"
#include "ingame/cards/ItemStatusUI.h"
#include "model/events/Grid.h"

// The status cards that the tile pickers show for the tile under the pointer.
namespace Torv::App::InGame::View::TilePicking {

/// The tile's entry of a board grid; an empty tile's when the grid lacks the tile.
Data::TileData EntryOf(const Data::Grid<Data::TileData>& grid, Vec2Int tile);

/// Shows in `slot` the card of the facility on the tile, or hides the slot when there is none. `isShowBuff` as in
/// `FacilityStatusUI::Setup`.
Task<> ShowFacilityCardTask(CardSlot slot, FacilityStatusUI* card, Data::TileData data, bool isShowBuff);

/// Shows in `slot` the card of the ground under the tile, or hides the slot when there is none.
Task<> ShowGroundCardTask(CardSlot slot, ItemStatusUI* card, Data::TileData data);

} // namespace Torv::App::InGame::View::TilePicking
