#pragma once

#include "engine/scene/Node.h"

namespace Torv::App::InGame::View {

class MessageWindow;
class GameResultView;
class GameClearWindow;
class UpdateRankingView;
class UpgradeButtonView;

struct WindowViews {
    MessageWindow& message;
    GameResultView& result;
    GameClearWindow& gameClear;
    UpdateRankingView& updateRanking;
    UpgradeButtonView& upgradeButtons;
};

/// Builds the modal windows of the in-game screen, all hidden, on their sort layers. `root` is canvas-sized.
WindowViews BuildWindowViews(Node& root);

} // namespace Torv::App::InGame::View
