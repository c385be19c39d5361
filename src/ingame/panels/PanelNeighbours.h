#pragma once

// The panels' neighbours on the board and the HUD.
#include "ingame/board/rewards/RewordEffectManager.h"
#include "ingame/board/tiles/TileInfoPanelView.h"
#include "ingame/board/tiles/TileSelectView.h"
#include "ingame/board/tiles/TileView.h"
#include "ingame/board/tiles/TileViewManager.h"
#include "ingame/flow/hud/TimerView.h"
#include "ingame/flow/hud/TokenView.h"
