/*
 * Computes the values of a tween between two big integers and hands them to a setter.
 */
#include "ui/animation/TweenExtension.h"

#include "core/common/BigIntegerExtensions.h"

namespace Torv {

void BigIntegerTweenPlugin::SetFrom(const BigInteger& current, bool isRelative) {
    // The start must be taken before endValue is overwritten. With endValue 5 and current 20, a
    // relative tween runs from 25 to 20, an absolute one from 5 to 20.
    startValue = isRelative ? current + endValue : endValue;
    endValue = current;
}

BigInteger BigIntegerTweenPlugin::Evaluate(float easedProgress) const {
    return startValue + Core::Mul(endValue - startValue, easedProgress);
}

Tween BigIntegerTweenPlugin::Play(const Entity& owner, float duration,
                                  std::function<void(const BigInteger&)> setter) const {
    // The lambda holds a copy, so the plugin may change or go away while the tween runs.
    return Tweens::Custom(owner, duration,
                          [plugin = *this, setter](float progress) { setter(plugin.Evaluate(progress)); });
}

} // namespace Torv
