/*
 * Advances the tweens that run on their own by game or real time, then sweeps out the ended and
 * nested ones.
 */
#include "engine/scene/TweenPlayer.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/TweenState.h"

namespace Torv {

void TweenPlayer::Update() {
    // Walks a copy, since callbacks may start tweens meanwhile.
    for (const auto& tween : std::vector(m_tweens))
        if (!tween->isNested && tween->startFrame != Time::FrameCount())
            tween->Advance(tween->isUnscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    Sweep();
}

void TweenPlayer::Sweep() {
    for (const auto& tween : std::vector(m_tweens))
        if (tween->owner.IsCancelled())
            tween->End(false);
    std::erase_if(m_tweens, [](const auto& tween) { return tween->isEnded || tween->isNested; });
}

} // namespace Torv
