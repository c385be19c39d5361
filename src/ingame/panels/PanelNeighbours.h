#pragma once

// The panels' neighbours on the board and the HUD.
#include "ingame/board/rewards/RewordEffectManager.h"
#include "ingame/board/tiles/TileInfoPanelView.h"
#include "ingame/board/tiles/TileSelectView.h"
#include "ingame/board/tiles/TileView.h"
#include "ingame/board/tiles/TileViewManager.h"

#if __has_include("ingame/flow/hud/TokenView.h") && __has_include("ingame/flow/hud/TimerView.h")
#include "ingame/flow/hud/TimerView.h"
#include "ingame/flow/hud/TokenView.h"
#define TORV_PANELS_HAVE_HUD 1
#else
#define TORV_PANELS_HAVE_HUD 0
#endif
