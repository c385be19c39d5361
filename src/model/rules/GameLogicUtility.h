#pragma once

// The whole of the GameLogicUtility namespace.

#include "model/rules/BoardQueries.h"
#include "model/rules/FacilityDraw.h"
#include "model/rules/ShopDraw.h"
