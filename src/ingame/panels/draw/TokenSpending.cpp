#include "ingame/panels/draw/TokenSpending.h"

#include "engine/scene/SceneManager.h"
#include "ingame/panels/PanelNeighbours.h"

namespace Torv::App::InGame::View {

template <class T>
static T* Find() {
    return SceneManager::Instance().Root().GetInChildren<T>();
}

TokenView* FindTokenView() {
#if TORV_PANELS_HAVE_HUD
    return Find<TokenView>();
#else
    return nullptr;
#endif
}

RewordEffectManager* FindRewordEffectManager() {
    return Find<RewordEffectManager>();
}

TileInfoPanelView* FindTileInfoPanelView() {
    return Find<TileInfoPanelView>();
}

Task<> SpendTokenTask(RewordEffectManager* effects, TokenView* tokens, Data::TokenType type) {
    const Handle<RewordEffectManager> effectHandle(effects);
#if TORV_PANELS_HAVE_HUD
    const Handle<TokenView> counters(tokens);
#else
    (void)tokens;
#endif
    const auto trail = type == Data::TokenType::FacilityRelottery ? TrailEffectType::Token1 : TrailEffectType::Token2;
    if (effectHandle)
        co_await effectHandle->GetRewordEffectTask_Spot(BigInteger(-1), trail, 1);
#if TORV_PANELS_HAVE_HUD
    if (counters)
        counters->AddCount(type, BigInteger(-1));
#endif
}

void ClosePanel(TileInfoPanelView* panel) {
    if (panel)
        panel->ClosePanel();
}

} // namespace Torv::App::InGame::View
