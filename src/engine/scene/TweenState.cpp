#include "engine/scene/TweenState.h"

#include "engine/runtime/Numeric.h"

namespace Torv {
namespace {

/// What a tween's callback throws is logged, and stops neither the other tweens nor the waiters.
template <class F>
bool Guarded(const F& action) {
    try {
        action();
        return true;
    } catch (...) {
        Log::Exception(std::current_exception());
        return false;
    }
}

} // namespace

void TweenState::Advance(float seconds) {
    if (isEnded || owner.IsCancelled() || seconds <= 0)
        return;
    elapsed += seconds;
    Seek(elapsed);
    if (loops >= 0 && elapsed >= TotalDuration())
        End(true);
}

void TweenState::Seek(float time) {
    if (isEnded || owner.IsCancelled() || time < delay)
        return;
    const bool isOver = duration <= 0 || (loops >= 0 && time >= TotalDuration());
    const float cycles = isOver ? static_cast<float>(std::max(loops, 1)) : (time - delay) / duration;
    const int current = isOver ? std::max(loops, 1) - 1 : FloorToInt(cycles);
    const auto showAt = [this](int index, float progress) {
        show(*this, loopType == LoopType::Yoyo && index % 2 == 1 ? 1 - progress : progress);
    };
    const bool succeeded = Guarded([&] {
        // The loop left behind is shown to its end, so a sequence skips none of its steps.
        if (const int previous = std::exchange(loop, current); previous < current)
            showAt(previous, 1);
        if (!isEnded)
            showAt(current, cycles - static_cast<float>(current));
    });
    if (!succeeded)
        End(false);
}

void TweenState::End(bool isComplete) {
    if (std::exchange(isEnded, true))
        return;
    const auto complete = std::exchange(onComplete, nullptr);
    const auto kill = std::exchange(onKill, nullptr);
    if (complete && isComplete && !owner.IsCancelled())
        Guarded(complete);
    if (kill && !owner.IsCancelled())
        Guarded(kill);
    for (const Step& step : steps)
        step.tween->End(isComplete);
    ended.SetResult();
}

} // namespace Torv
