#pragma once

#include "engine/widgets/Button.h"

namespace Torv::App::InGame::View {

class TileViewManager;
class TileInfoPanelView;

/// The map and return buttons of a modal window: the player hides the window to look at the board, tapping tiles,
/// and brings it back. Each window that has them holds one.
struct BoardPeek {
    Node* messageRoot = nullptr;
    /// The overlay with the return button, shown while the board is in view.
    Node* mapViewRoot = nullptr;
    Button* mapButton = nullptr;
    Button* returnButton = nullptr;

    /// Wires both buttons for the owner's life. Board input and the tile panel are the scene's, when it has them.
    void Wire(const Component& owner);
    void ShowMapButton(bool isShown) const { mapButton->GetNode().SetActive(isShown); }

    /// Switches the board's pointer input; nothing happens in a scene without a board.
    static void SetBoardInput(bool isOn);
    static void CloseTileInfoPanel();
};

} // namespace Torv::App::InGame::View
