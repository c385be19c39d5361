#pragma once

// The panels' neighbours on the board: the cells, the tile panels and the counters that a payment flies from.
#include "ingame/board/rewards/RewordEffectManager.h"
#include "ingame/board/rewards/TokenView.h"
#include "ingame/board/tiles/TileInfoPanelView.h"
#include "ingame/board/tiles/TileSelectView.h"
#include "ingame/board/tiles/TileView.h"
#include "ingame/board/tiles/TileViewManager.h"
