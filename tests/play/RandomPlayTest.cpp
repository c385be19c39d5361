#include "RandomPlayer.h"

#include <cstdlib>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

// A long run: TORV_PLAY_FRAMES=1000000 TORV_PLAY_SEED=7 play_tests --gtest_filter='Seeds/RandomPlay.*'
// plays that seed alone for that many frames, and prints what it reached.

namespace Torv::Testing {
namespace {

struct Game {
    std::uint32_t seed;
    std::int64_t frames;
};

std::optional<std::int64_t> FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::optional(std::stoll(value)) : std::nullopt;
}

std::vector<Game> Games() {
    constexpr std::int64_t k_frames = 9000;
    const std::int64_t frames = FromEnvironment("TORV_PLAY_FRAMES").value_or(k_frames);
    if (const auto seed = FromEnvironment("TORV_PLAY_SEED"))
        return {{static_cast<std::uint32_t>(*seed), frames}};
    return {{1, frames}, {2, frames}, {3, frames}};
}

class RandomPlay : public ::testing::TestWithParam<Game> {};

TEST_P(RandomPlay, NeverCrashesLogsAnErrorOrStops) {
    const auto [seed, frames] = GetParam();
    GameSession game(seed);
    RandomPlayer player(game, seed);
    const auto started = std::chrono::steady_clock::now();
    const RandomPlayer::Report report = player.Play(frames);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;

    EXPECT_EQ(report.fault, "") << "seed " << seed;
    fmt::print("seed {}: {} frames in {:.0f} s ({:.0f} a second), {} launches, {} scene loads, {} stages passed, "
               "deepest stage {}\nscenes: {}\nplaces: {}\n",
               seed, report.frames, took.count(), static_cast<double>(report.frames) / took.count(), report.launches,
               report.sceneLoads, report.stagesPassed, report.deepestStage, fmt::join(report.scenes, ", "),
               fmt::join(report.places, ", "));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::ValuesIn(Games()),
                         [](const auto& info) { return fmt::format("Seed{}", info.param.seed); });

} // namespace
} // namespace Torv::Testing
