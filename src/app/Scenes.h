#pragma once

#include "core/service/LocalGamesService.h"
#include "engine/platform/Engine.h"

namespace Torv::App {

/// Makes "!System_Mobile", the persistent services that live on nodes.
void BuildSystemScene(Engine& engine);

/// Registers the scenes that the game moves between.
void AddScenes(SceneManager& scenes, LocalGamesService& gamesService);

} // namespace Torv::App
