#pragma once

#include "engine/runtime/Numeric.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Graphic.h"

namespace Torv {
inline namespace TweenExtension {

/// Completes when the tween completes or is killed.
inline Task<> ToAsync(const Tween& tween) {
    return tween.Wait();
}

inline Tween ToAlpha(Graphic& graphic, float to, float duration) {
    return Tweens::Fade(graphic, to, duration);
}

/// Kills the tween with a second owner, besides the one it was made for.
inline Tween AddTo(const Tween& tween, const Entity& owner) {
    owner.Life().Add(Subscription([tween] { tween.Kill(); }));
    return tween;
}

} // namespace TweenExtension

/// The arithmetic of a big-integer tween: it moves in hundredths of the change, and ends exactly.
struct BigIntegerTweenPlugin {
    BigInteger startValue;
    BigInteger endValue;

    void SetRelativeEndValue() { endValue += startValue; }
    /// Turns "to the end value" into "from it to the current value".
    void SetFrom(const BigInteger& current, bool isRelative);
    BigInteger Evaluate(float easedProgress) const;

    Tween Play(const Entity& owner, float duration, std::function<void(const BigInteger&)> setter) const;
};

} // namespace Torv
