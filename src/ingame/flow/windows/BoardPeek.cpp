#include "ingame/flow/windows/BoardPeek.h"

#include "engine/scene/SceneManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/input/SelectableExtensions.h"

#if __has_include("ingame/board/tiles/TileViewManager.h")
#include "ingame/board/tiles/TileViewManager.h"
#define TORV_HUD_HAS_TILE_VIEW_MANAGER 1
#endif
#if __has_include("ingame/board/tiles/TileInfoPanelView.h")
#include "ingame/board/tiles/TileInfoPanelView.h"
#define TORV_HUD_HAS_TILE_INFO_PANEL 1
#endif

namespace Torv::App::InGame::View {

void BoardPeek::Wire(const Component& owner) {
    Node* message = messageRoot;
    Node* mapView = mapViewRoot;
    Core::OnLeftClickAsObservable(*mapButton)
        .Subscribe([message, mapView](const PointerEvent&) {
            AudioManager::Instance()->PlaySE(SEKey::Confirm);
            message->SetActive(false);
            mapView->SetActive(true);
            SetBoardInput(true);
        })
        .AddTo(owner.Life());
    Core::OnLeftClickAsObservable(*returnButton)
        .Subscribe([message, mapView](const PointerEvent&) {
            AudioManager::Instance()->PlaySE(SEKey::BackButton);
            message->SetActive(true);
            mapView->SetActive(false);
            SetBoardInput(false);
            CloseTileInfoPanel();
        })
        .AddTo(owner.Life());
}

void BoardPeek::SetBoardInput([[maybe_unused]] bool isOn) {
#ifdef TORV_HUD_HAS_TILE_VIEW_MANAGER
    if (auto* tiles = SceneManager::Instance().Root().GetInChildren<TileViewManager>())
        tiles->SetCollider(isOn);
#endif
}

void BoardPeek::CloseTileInfoPanel() {
#ifdef TORV_HUD_HAS_TILE_INFO_PANEL
    if (auto* panel = SceneManager::Instance().Root().GetInChildren<TileInfoPanelView>())
        panel->ClosePanel();
#endif
}

} // namespace Torv::App::InGame::View
