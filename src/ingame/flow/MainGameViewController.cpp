#include "ingame/flow/MainGameViewController.h"

#include "ingame/board/tiles/TileViewManager.h"

namespace Torv::App::InGame::View {

MainGameViewController::MainGameViewController(TileViewManager& tileViewManager)
    : m_tileViewManager(tileViewManager) {}

Stream<Vec2Int> MainGameViewController::OnFocusedTile() {
    return m_tileViewManager.OnFocusAnyTileAsObservable();
}

Stream<Vec2Int> MainGameViewController::OnSelectedTile() {
    return m_tileViewManager.OnMainControllerSelectAnyTileAsObservable();
}

Stream<> MainGameViewController::OnClickEmptyArea() {
    return m_tileViewManager.OnClickEmptyAreaAsObservable();
}

} // namespace Torv::App::InGame::View
