/*
 * Shows and hides the look over the board, switching the tile colliders along with the overlay so
 * the board takes input only during the look.
 */
#include "engine/scene/SceneManager.h"
#include "ingame/board/tiles/TileViewManager.h"
#include "ingame/panels/draw/FacilitySelectUI.h"

namespace Torv::App::InGame::View {

void MapViewUI::Awake() {
    // Looked up once; if none is found, opening and closing still toggle the overlay.
    m_tileViewManager = SceneManager::Instance().Root().GetInChildren<TileViewManager>();
}

void MapViewUI::Open() {
    m_rect.SetActive(true);
    if (m_tileViewManager)
        m_tileViewManager->SetCollider(true);
}

void MapViewUI::Close() {
    m_rect.SetActive(false);
    if (m_tileViewManager)
        m_tileViewManager->SetCollider(false);
}

} // namespace Torv::App::InGame::View
