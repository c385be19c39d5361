#pragma once

#include "engine/runtime/Task.h"

#include <string>

namespace Torv::App::InGame::Model {

/// What the tutorial's rules need of its dialogue. The game is paused while a section plays.
class ITutorialDialogueView {
public:
    virtual ~ITutorialDialogueView() = default;

    /// With manualEndDialogue the balloon and the pause stay until EndDialogueTask.
    virtual Task<> PlayDialogueTask(std::string key, bool manualEndDialogue) = 0;
    /// Blocks input at once and plays after delay seconds of unscaled time.
    virtual Task<> DelayPlayDialogueTask(std::string key, float delay, bool manualEndDialogue) = 0;
    virtual Task<> EndDialogueTask() = 0;
};

} // namespace Torv::App::InGame::Model
