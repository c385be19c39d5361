#pragma once

#include "core/run/ResourceType.h"
#include "model/rules/RandomManager.h"

namespace Torv::App::InGame::Model {

/// One draw of the ability generator: parts 15, energy 40 and food 45 in 100.
inline ResourceType DrawGiftResource() {
    const int roll = RandomManager::Instance().NextInt_AbilityRandom(0, 100);
    if (roll < 15)
        return ResourceType::Parts;
    return roll < 55 ? ResourceType::Energy : ResourceType::Food;
}

} // namespace Torv::App::InGame::Model
