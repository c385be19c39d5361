#pragma once

#include "model/ModelFwd.h"
#include "model/events/CountData.h"

namespace Torv::App::InGame::Model::TokenUtility {

inline constexpr int k_TokenCount = TokenTypeCount;

/// Does nothing for a count of 0 or less; publishes once whatever the count.
void AddToken(TokenType type, int count, GameLogicContext& context, bool enableEvent);
/// Takes one token, if there is one.
void UseToken(TokenType type, GameLogicContext& context, bool enableEvent);
int GetTokenCount(TokenType type);

} // namespace Torv::App::InGame::Model::TokenUtility
