/*
 * Creates and destroys the hub here, where the manager types that its unique_ptrs free are
 * complete.
 */
#include "model/GameLogicContext.h"

#include "model/board/CharacterManager.h"
#include "model/board/DevelopmentLevelManager.h"
#include "model/items/ItemManager.h"

namespace Torv::App::InGame::Model {

GameLogicContext::GameLogicContext(IAbilityBuilder& abilityBuilder) : AbilityBuilder(&abilityBuilder) {}

GameLogicContext::~GameLogicContext() = default;

} // namespace Torv::App::InGame::Model
