/*
 * Swaps a modal window for a view of the board and back. The two click handlers are mirror images:
 * one hides the message, shows the overlay and turns board input on, the other undoes all three
 * and closes the tile panel.
 */
#include "ingame/flow/windows/BoardPeek.h"

#include "engine/scene/SceneManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/input/SelectableExtensions.h"

#include "ingame/board/tiles/TileInfoPanelView.h"
#include "ingame/board/tiles/TileViewManager.h"

namespace Torv::App::InGame::View {

void BoardPeek::Wire(const Component& owner) {
    // The handlers capture the nodes themselves, not this struct, so they don't depend on its
    // address. Both nodes must last as long as the owner.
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
            // A tile tapped during the peek may have opened the panel, which would otherwise stay
            // up with the window.
            CloseTileInfoPanel();
        })
        .AddTo(owner.Life());
}

void BoardPeek::SetBoardInput(bool isOn) {
    if (auto* tiles = SceneManager::Instance().Root().GetInChildren<TileViewManager>())
        tiles->SetCollider(isOn);
}

void BoardPeek::CloseTileInfoPanel() {
    if (auto* panel = SceneManager::Instance().Root().GetInChildren<TileInfoPanelView>())
        panel->ClosePanel();
}

} // namespace Torv::App::InGame::View
