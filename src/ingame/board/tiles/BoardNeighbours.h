#pragma once

// The board's neighbours: the views that a cell holds and the counters that rewards fly to.
#include "ingame/board/rewards/ItemView.h"
#include "ingame/board/rewards/ItemViewManager.h"
#include "ingame/board/rewards/MoneyView.h"
#include "ingame/board/rewards/ResourceView.h"
#include "ingame/board/rewards/RewordEffectManager.h"
#include "ingame/board/scenery/FacilityView.h"
#include "ingame/board/scenery/GroundView.h"

#if __has_include("ingame/flow/hud/TokenView.h")
#include "ingame/flow/hud/TokenView.h"
#define TORV_HAS_TOKEN_VIEW 1
#else
#define TORV_HAS_TOKEN_VIEW 0
#endif

#if __has_include("ingame/panels/FacilityStatusUI.h")
#include "ingame/panels/FacilityStatusUI.h"
#include "ingame/panels/ItemStatusUI.h"
#define TORV_HAS_STATUS_CARDS 1
#else
#define TORV_HAS_STATUS_CARDS 0
#endif
