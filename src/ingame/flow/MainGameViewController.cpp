/*
 * Passes the streams of the tile manager and the speed button on under the names the presenter
 * knows, adding no filter or state of its own.
 */
#include "ingame/flow/MainGameViewController.h"

#include "ingame/board/tiles/TileViewManager.h"
#include "ingame/flow/hud/PlayModeButtonView.h"

namespace Torv::App::InGame::View {

// Both views are held by reference and must outlive this controller.
MainGameViewController::MainGameViewController(TileViewManager& tileViewManager, PlayModeButtonView& playModeButtonView)
    : m_tileViewManager(tileViewManager), m_playModeButtonView(playModeButtonView) {}

Stream<Vec2Int> MainGameViewController::OnFocusedTile() {
    return m_tileViewManager.OnFocusAnyTileAsObservable();
}

// Unlike the focus stream, this one carries only selections made through the main controller.
Stream<Vec2Int> MainGameViewController::OnSelectedTile() {
    return m_tileViewManager.OnMainControllerSelectAnyTileAsObservable();
}

Stream<int> MainGameViewController::OnClickPlayModeButton() {
    return m_playModeButtonView.OnClicPlayModeButtonAsObservable();
}

Stream<> MainGameViewController::OnClickEmptyArea() {
    return m_tileViewManager.OnClickEmptyAreaAsObservable();
}

} // namespace Torv::App::InGame::View
