/*
 * Finds the HUD and board views that the choice screens use, and plays the view side of spending a
 * token. Each lookup searches from the scene root anew. A missing view only loses its own part of
 * the display.
 */
#include "ingame/panels/draw/TokenSpending.h"

#include "engine/scene/SceneManager.h"
#include "ingame/panels/PanelNeighbours.h"

namespace Torv::App::InGame::View {

template <class T>
static T* Find() {
    return SceneManager::Instance().Root().GetInChildren<T>();
}

TokenView* FindTokenView() {
    return Find<TokenView>();
}

RewordEffectManager* FindRewordEffectManager() {
    return Find<RewordEffectManager>();
}

TileInfoPanelView* FindTileInfoPanelView() {
    return Find<TileInfoPanelView>();
}

Task<> SpendTokenTask(RewordEffectManager* effects, TokenView* tokens, Data::TokenType type) {
    const Handle<RewordEffectManager> effectHandle(effects);
    const Handle<TokenView> counters(tokens);
    const auto trail = type == Data::TokenType::FacilityRelottery ? TrailEffectType::Token1 : TrailEffectType::Token2;
    // The counter drops once the effect has finished, or at once without an effect manager. It is
    // tested after the wait, not before.
    if (effectHandle)
        co_await effectHandle->GetRewordEffectTask_Spot(BigInteger(-1), trail, 1);
    if (counters)
        counters->AddCount(type, BigInteger(-1));
}

void ClosePanel(TileInfoPanelView* panel) {
    if (panel)
        panel->ClosePanel();
}

} // namespace Torv::App::InGame::View
