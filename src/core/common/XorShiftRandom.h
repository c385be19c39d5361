#pragma once

#include <cstdint>

namespace Torv::Core {

/// The seeded generator of a run. A state of 0 stays 0 and always draws the lowest value.
struct XorShiftRandom {
    std::uint32_t state = 0;

    /// A generator that starts one step after the seed.
    static constexpr XorShiftRandom FromSeed(std::uint32_t seed) {
        XorShiftRandom random{seed};
        random.Step();
        return random;
    }

    constexpr void Step() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
    }

    /// A value in [0, n), or 0 when n is 0. Always takes one step.
    constexpr int NextInt(int n) { return NextInt(0, n); }

    constexpr int NextInt(int min, int max) {
        const std::uint32_t range = static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min);
        const auto offset = static_cast<std::uint32_t>((std::uint64_t{state} * range) >> 32);
        Step();
        return static_cast<int>(static_cast<std::uint32_t>(min) + offset);
    }

    bool operator==(const XorShiftRandom&) const = default;
};

} // namespace Torv::Core
