/*
 * Draws numbers from the current Runtime's generator, so a Runtime must exist.
 */
#include "engine/runtime/Random.h"

#include "engine/runtime/Runtime.h"

namespace Torv::Random {
namespace {

std::uint32_t Next() {
    return static_cast<std::uint32_t>(Runtime::Current().RandomSource()());
}

} // namespace

int Range(int min, int max) {
    if (max <= min)
        return min;
    // Widened first, as max - min may exceed an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales 32 random bits to the span: 0x80000000 with span 10 gives 5.
    return static_cast<int>(min + static_cast<std::int64_t>((Next() * span) >> 32));
}

float Range(float min, float max) {
    return min + (max - min) * (static_cast<float>(Next() >> 8) / (1 << 24));
}

std::uint32_t Seed() {
    std::uint32_t seed = 0;
    while (seed == 0)
        seed = Next();
    return seed;
}

} // namespace Torv::Random
