#pragma once

// The board's neighbours: the views that a cell holds, the counters that rewards fly to, and the status cards.
#include "ingame/board/rewards/ItemView.h"
#include "ingame/board/rewards/ItemViewManager.h"
#include "ingame/board/rewards/MoneyView.h"
#include "ingame/board/rewards/ResourceView.h"
#include "ingame/board/rewards/RewordEffectManager.h"
#include "ingame/board/rewards/TokenView.h"
#include "ingame/board/scenery/FacilityView.h"
#include "ingame/board/scenery/GroundView.h"
#include "ingame/cards/FacilityStatusUI.h"
#include "ingame/cards/ItemStatusUI.h"
