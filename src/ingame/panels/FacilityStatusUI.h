#pragma once

// The status cards, where the board looks for them.
#include "ingame/panels/cards/FacilityStatusUI.h"
