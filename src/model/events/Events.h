#pragma once

// Every record that passes between the model and the views.

#include "model/events/CharacterEvents.h"
#include "model/events/DrawEvents.h"
#include "model/events/ItemEvents.h"
#include "model/events/ShopEvents.h"
#include "model/events/StageEvents.h"
#include "model/events/TileEvents.h"
