#pragma once

#include "engine/scene/Node.h"

namespace Torv::App::InGame::View {

class TimerView;
class StageInfoView;
class TokenView;
class PlayModeButtonView;

struct HudViews {
    TimerView& timer;
    StageInfoView& stageInfo;
    TokenView& tokens;
    PlayModeButtonView& playMode;
};

/// Builds the stage clock, the stage information, the token counters and the speed button into their areas of the
/// in-game screen. `root` is canvas-sized.
HudViews BuildHudViews(Node& root);

} // namespace Torv::App::InGame::View
