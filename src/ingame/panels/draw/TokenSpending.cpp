#include "ingame/panels/draw/TokenSpending.h"

namespace Torv::App::InGame::View {

TokenView* FindTokenView() {
    return nullptr;
}

RewordEffectManager* FindRewordEffectManager() {
    return nullptr;
}

TileInfoPanelView* FindTileInfoPanelView() {
    return nullptr;
}

Task<> SpendTokenTask(RewordEffectManager*, TokenView*, Data::TokenType) {
    return {};
}

void ClosePanel(TileInfoPanelView*) {}

} // namespace Torv::App::InGame::View
