#pragma once

#include "core/service/LocalGamesService.h"
#include "engine/platform/Engine.h"
#include "model/ability/IAbilityBuilder.h"

namespace Torv::App {

/// Makes "!System_Mobile", the persistent services that live on nodes.
void BuildSystemScene(Engine& engine);

/// Registers the scenes that the game moves between. The ability builder serves every run.
void AddScenes(SceneManager& scenes, LocalGamesService& gamesService, InGame::Model::IAbilityBuilder& abilityBuilder);

} // namespace Torv::App
