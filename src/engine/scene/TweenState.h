#pragma once

#include "engine/scene/Tween.h"

namespace Torv {

/// What the handles of one tween share.
struct TweenState {
    /// One member of a sequence.
    struct Step {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    CancellationToken owner;
    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool isUnscaled = false;
    bool isSnapping = false;
    /// Shows the tween at a progress from 0 to 1, not yet eased.
    std::function<void(TweenState&, float)> show;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    std::vector<Step> steps;

    std::uint64_t startFrame = 0;
    float elapsed = 0;
    int loop = 0;
    /// A sequence moves it, not the player.
    bool isNested = false;
    bool isEnded = false;
    TaskCompletion<> ended;

    /// With the delay and all loops; an endless tween counts one loop.
    float TotalDuration() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }
    void Advance(float seconds);
    void Seek(float time);
    void End(bool isComplete);
};

} // namespace Torv
