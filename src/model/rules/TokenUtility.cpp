/*
 * Keeps the token stock in PlayData. Gains and uses that would have no effect return early and
 * publish nothing; otherwise the stock changes first, so a subscriber, who is told only the type,
 * can read the new count.
 */
#include "model/rules/TokenUtility.h"

#include "core/run/PlayData.h"
#include "model/GameLogicContext.h"

namespace Torv::App::InGame::Model::TokenUtility {
namespace {

// Returns a reference, so callers change the stock in place.
int& Stock(TokenType type) {
    return PlayData::Instance()->TokenCount[ToIndex(type)];
}

} // namespace

void AddToken(TokenType type, int count, GameLogicContext& context, bool enableEvent) {
    if (count <= 0)
        return;
    Stock(type) = SaturatingAdd(Stock(type), count);
    if (enableEvent)
        context.OnGetTokenSubject.OnNext(type);
}

void UseToken(TokenType type, GameLogicContext& context, bool enableEvent) {
    if (Stock(type) < 1)
        return;
    --Stock(type);
    if (enableEvent)
        context.OnUseTokenSubject.OnNext(type);
}

int GetTokenCount(TokenType type) {
    return Stock(type);
}

} // namespace Torv::App::InGame::Model::TokenUtility
