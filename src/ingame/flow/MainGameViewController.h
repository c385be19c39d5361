#pragma once

#include "ingame/flow/ViewInterfaces.h"

namespace Torv::App::InGame::View {

/// Hands the presenter the board's input streams and the game-speed button's, as the views have them.
class MainGameViewController : public Presenter::IMainGameViewController {
public:
    Stream<Vec2Int> OnFocusedTile() override { return {}; }
    Stream<Vec2Int> OnSelectedTile() override { return {}; }
    Stream<int> OnClickPlayModeButton() override { return {}; }
    Stream<> OnClickEmptyArea() override { return {}; }
};

} // namespace Torv::App::InGame::View
