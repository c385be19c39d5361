/*
 * Gives each test a fresh runtime and scene manager, a fixed tick to step them by and a string to
 * record events in.
 */
#pragma once

#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace Torv {

class SceneFixture : public ::testing::Test {
protected:
    /// Adds up without rounding.
    static constexpr float k_tick = 1.0f / 16;

    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame)
            scenes.Step(k_tick);
    }

    /// What happened, as words.
    std::string TakeTrace() { return std::exchange(trace, {}); }

    // The order of these members matters: they are destroyed from the last to the first, so nodes
    // that die with `scenes` can still write to `trace`.
    std::string trace;
    Runtime runtime{1};
    SceneManager scenes{runtime};
};

inline ::testing::AssertionResult Near(Vec2 actual, Vec2 expected) {
    // Each axis is checked on its own, and NaN fails the comparison.
    if (std::abs(actual.x - expected.x) < 0.01f && std::abs(actual.y - expected.y) < 0.01f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "is (" << actual.x << ", " << actual.y << ")";
}

} // namespace Torv
