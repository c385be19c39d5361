#pragma once

#include "ingame/flow/ViewInterfaces.h"

namespace Torv::App::InGame::View {

class TileViewManager;

/// Hands the presenter the board's input streams and the game-speed button's, as the views have them.
class MainGameViewController : public Presenter::IMainGameViewController {
public:
    explicit MainGameViewController(TileViewManager& tileViewManager);

    Stream<Vec2Int> OnFocusedTile() override;
    /// Held back by the board while a choice suppresses its selection.
    Stream<Vec2Int> OnSelectedTile() override;
    Stream<int> OnClickPlayModeButton() override { return {}; }
    Stream<> OnClickEmptyArea() override;

private:
    TileViewManager& m_tileViewManager;
};

} // namespace Torv::App::InGame::View
