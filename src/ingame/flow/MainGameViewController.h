#pragma once

#include "ingame/ViewInterfaces.h"

namespace Torv::App::InGame::View {

class PlayModeButtonView;
class TileViewManager;

/// Hands the presenter the board's input streams and the game-speed button's, as the views have them.
class MainGameViewController : public Presenter::IMainGameViewController {
public:
    MainGameViewController(TileViewManager& tileViewManager, PlayModeButtonView& playModeButtonView);

    Stream<Vec2Int> OnFocusedTile() override;
    /// Held back by the board while a choice suppresses its selection.
    Stream<Vec2Int> OnSelectedTile() override;
    Stream<int> OnClickPlayModeButton() override;
    Stream<> OnClickEmptyArea() override;

private:
    TileViewManager& m_tileViewManager;
    PlayModeButtonView& m_playModeButtonView;
};

} // namespace Torv::App::InGame::View
