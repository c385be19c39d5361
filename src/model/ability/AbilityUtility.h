#pragma once

#include "core/settings/AbilitySetting.h"
#include "model/GameLogicContext.h"

namespace Torv::App::InGame::Model::AbilityUtility {

/// Pays money, a resource or tokens as the effect type says; nothing for any other effect. Publishes no item report.
void ExcuteItemAbility(AbilityEffectType effectType, int value, GameLogicContext& context);

/// Spends for the facility on `tile`, all or nothing. False when nothing was spent.
bool UseResourceFacility(LandTile* tile, ResourceType type, int count, GameLogicContext& context);
void GetResourceFacility(LandTile* tile, ResourceType type, int count, GameLogicContext& context);

/// Reports a temporary speed or skill change; nothing for other effects, a null worker or a value of 0.
void SubmitUpdateCharacterTemporarilyState(TemporaryStateID id, CharacterBase* chara, AbilityEffectType type, int value,
                                           bool isShow, GameLogicContext& context);
void SubmitUpdateCharacterTemporarilyState(TemporaryStateID id, CharacterBase* chara,
                                           CharacterTemporarilyStateType type, int value, bool isShow,
                                           GameLogicContext& context);

} // namespace Torv::App::InGame::Model::AbilityUtility
