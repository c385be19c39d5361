/*
 * Maps progress from 0 to 1 onto an eased value, with one ease-in function per family, from which
 * `Evaluate` derives the out and in-out forms by mirroring.
 */
#include "engine/scene/Ease.h"

#include <cmath>
#include <numbers>

namespace Torv {
namespace {

float Sine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}
float Back(float t) {
    constexpr float k_overshoot = 1.7f;
    // Negative until t passes about 0.63, so the value first runs backwards.
    return t * t * ((k_overshoot + 1) * t - k_overshoot);
}

} // namespace

float Evaluate(Ease ease, float progress) {
    if (progress <= 0)
        return 0;
    if (progress >= 1)
        return 1;
    if (ease == Ease::Linear)
        return progress;

    // After Linear the enumeration lists each curve three times: in, out, in-out.
    constexpr float (*k_curves[])(float) = {Sine, Quad, Cubic, Circ, Back};
    // `OutQuad` is 5, so index 4 picks `Quad` (4 / 3) and the out form (4 % 3); progress 0.25 then
    // gives 1 - 0.75 * 0.75 = 0.4375. The enumeration and the table must keep the same order.
    const int index = static_cast<int>(ease) - 1;
    const auto curve = k_curves[index / 3];
    switch (index % 3) {
    case 0:
        return curve(progress);
    case 1:
        return 1 - curve(1 - progress);
    default:
        return progress < 0.5f ? curve(2 * progress) / 2 : 1 - curve(2 - 2 * progress) / 2;
    }
}

} // namespace Torv
