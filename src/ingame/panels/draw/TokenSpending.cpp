#include "ingame/panels/draw/TokenSpending.h"

#include "engine/scene/SceneManager.h"
#include "ingame/board/rewards/RewordEffectManager.h"

namespace Torv::App::InGame::View {

TokenView* FindTokenView() {
    return nullptr;
}

RewordEffectManager* FindRewordEffectManager() {
    return SceneManager::Instance().Root().GetInChildren<RewordEffectManager>();
}

TileInfoPanelView* FindTileInfoPanelView() {
    return nullptr;
}

Task<> SpendTokenTask(RewordEffectManager* effects, TokenView* tokens, Data::TokenType type) {
    const auto trail = type == Data::TokenType::FacilityRelottery ? TrailEffectType::Token1 : TrailEffectType::Token2;
    if (effects)
        co_await effects->GetRewordEffectTask_Spot(BigInteger(-1), trail, 1);
    (void)tokens;
}

void ClosePanel(TileInfoPanelView*) {}

} // namespace Torv::App::InGame::View
