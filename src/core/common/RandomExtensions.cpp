/*
 * Turns integer weights into an index by walking their running total; both overloads share that
 * walk and differ only in where the draw comes from.
 */
#include "core/common/RandomExtensions.h"

#include "engine/runtime/Numeric.h"

#include <numeric>

namespace Torv::Core::RandomExtensions {
namespace {

template <class Draw>
int PickIndex(std::span<const int> weights, Draw drawBelow) {
    const int last = static_cast<int>(weights.size()) - 1;
    if (weights.size() < 2)
        return last;

    const int drawn =
        drawBelow(std::max(0, Saturate(std::accumulate(weights.begin(), weights.end(), std::int64_t{0}))));
    // Weights {2, 0, 3} sum to 5: draws 0 and 1 give index 0, while draws 2 to 4 run out of the
    // loop and give index 2.
    std::int64_t runningTotal = 0;
    for (int i = 0; i < last; ++i) {
        runningTotal += weights[i];
        if (runningTotal > drawn)
            return i;
    }
    return last;
}

} // namespace

int WeightedRandom(std::span<const int> weights, XorShiftRandom& random) {
    return PickIndex(weights, [&](int sum) { return random.NextInt(sum); });
}

int WeightedRandom(std::span<const int> weights) {
    return PickIndex(weights, [](int sum) { return Torv::Random::Range(0, sum); });
}

} // namespace Torv::Core::RandomExtensions
