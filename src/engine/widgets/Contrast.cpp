/*
 * Scores how well two colours stand apart and, where a colour is too close to its backdrop, blends
 * it towards white or black until it reads well.
 */
#include "engine/widgets/Contrast.h"

#include <cmath>

namespace Torv {
namespace {

float Luminance(Color color) {
    const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

} // namespace

float Contrast(Color a, Color b) {
    const float ratio = (Luminance(a) + 0.05f) / (Luminance(b) + 0.05f);
    return std::max(ratio, 1 / ratio);
}

Color ReadableOn(Color color, Color backdrop) {
    constexpr int k_steps = 20;
    const float goal = Contrast({1, 1, 1}, backdrop) > Contrast({0, 0, 0}, backdrop) ? 1 : 0;
    Color shade = color;
    // Stops at the first shade that reaches the readable ratio. Step 20 gives t = 1, plain white
    // or black, so the search ends there.
    for (int step = 1; step <= k_steps && Contrast(shade, backdrop) < k_readableContrast; ++step) {
        const float t = static_cast<float>(step) / k_steps;
        shade = {std::lerp(color.r, goal, t), std::lerp(color.g, goal, t), std::lerp(color.b, goal, t), color.a};
    }
    return shade;
}

} // namespace Torv
