#include "RandomPlayer.h"
#include "VeteranSave.h"

#include "core/run/PlayData.h"

#include <cstdlib>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

// A long run: TORV_PLAY_FRAMES=1000000 TORV_PLAY_SEED=7 play_tests plays that seed alone for that many frames,
// telling how far it has come now and then; TORV_PLAY_TRACE=1 prints every move as well, and TORV_PLAY_SAVE=veteran
// starts it from the saves of a player who has opened every town and mode, with a run to continue.

namespace Torv::Testing {
namespace {

struct Game {
    std::uint32_t seed;
    std::int64_t frames;
    /// A short run stops earlier on a slow machine, or where frames are slow, as on the library's every card.
    double seconds;
    /// Starts from a veteran's saves, with that many towns cleared (-1: all); else from none.
    std::optional<int> veteranTowns = std::nullopt;
};

void PrintTo(const Game& game, std::ostream* out) {
    *out << "seed " << game.seed << " for " << game.frames << " frames" << (game.veteranTowns ? " as a veteran" : "");
}

std::optional<std::int64_t> FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::optional(std::stoll(value)) : std::nullopt;
}

std::vector<Game> Games() {
    constexpr std::int64_t k_frames = 9000;
    constexpr double k_seconds = 80;
    const auto frames = FromEnvironment("TORV_PLAY_FRAMES");
    const double seconds = frames ? std::numeric_limits<double>::infinity() : k_seconds;
    const char* save = std::getenv("TORV_PLAY_SAVE");
    const std::optional<int> veteran = save && std::string_view(save) == "veteran" ? std::optional(-1) : std::nullopt;
    if (const auto seed = FromEnvironment("TORV_PLAY_SEED"))
        return {{static_cast<std::uint32_t>(*seed), frames.value_or(k_frames), seconds, veteran}};
    // The fourth starts from saves with a run deep in its stages to continue.
    return {{1, frames.value_or(k_frames), seconds},
            {2, frames.value_or(k_frames), seconds},
            {3, frames.value_or(k_frames), seconds},
            {4, frames.value_or(k_frames), seconds, 0}};
}

class RandomPlay : public ::testing::TestWithParam<Game> {};

TEST_P(RandomPlay, NeverCrashesLogsAnErrorOrStops) {
    const auto [seed, frames, seconds, veteranTowns] = GetParam();
    GameSession game(seed);
    if (veteranTowns)
        PlayVeteranSave(game, *veteranTowns);
    RandomPlayer player(game, seed);
    const auto started = std::chrono::steady_clock::now();
    const RandomPlayer::Report report = player.Play(frames, seconds);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;

    EXPECT_EQ(report.fault, "") << "seed " << seed;
    fmt::print("seed {}: {} frames in {:.0f} s ({:.0f} a second), {} launches, {} scene loads, {} stages passed, "
               "deepest stage {}, {} level clears, {} endless stages, {} results, {} sensible moves, {} nodes at "
               "most\nscenes: {}\nruns: {}\ncleared: {}\nplaces: {}\n",
               seed, report.frames, took.count(), static_cast<double>(report.frames) / took.count(), report.launches,
               report.sceneLoads, report.stagesPassed, report.deepestStage, report.levelClears, report.endlessStages,
               report.results, report.sensibleMoves, report.mostNodes, fmt::join(report.scenes, ", "),
               fmt::join(report.runs, ", "), fmt::join(report.cleared, ", "), fmt::join(report.places, ", "));
}

// The sensible spells are what carry random play into the late stages; a screen that they no longer read, such as a
// renamed control, would leave them idle and random play shallow again. The seed is one whose random taps leave the
// spells room for six stages; a change in which controls can act sends every seed down another walk.
TEST(RandomPlayer, ASpellOfSensiblePlayCarriesARunPastItsFirstStages) {
    if (FromEnvironment("TORV_PLAY_FRAMES"))
        GTEST_SKIP() << "a long run plays its own seed";
    constexpr std::uint32_t k_seed = 7;
    GameSession game(k_seed);
    RandomPlayer player(game, k_seed);
    const RandomPlayer::Report report = player.Play(30000);
    EXPECT_EQ(report.fault, "");
    EXPECT_GT(report.sensibleMoves, 100);
    EXPECT_GE(report.deepestStage, 6);
}

// A veteran's Start asks about the run left in the middle, then opens the choice of town and level: never the
// tutorial, which is for a first play.
TEST(VeteranSave, StartOnTheTitleLeadsAwayFromTheTutorial) {
    if (FromEnvironment("TORV_PLAY_FRAMES"))
        GTEST_SKIP() << "a long run plays its own seed";
    GameSession game(3);
    PlayVeteranSave(game, 0);
    ASSERT_TRUE(game.GetEngine().StepUntil([&] { return game.GetEngine().Scenes().Find("TitleButtons/Start"); }));
    game.Wait(2);
    game.Tap("TitleButtons/Start");
    game.Wait(1);
    EXPECT_FALSE(App::InGame::Data::PlayData::Instance()->IsTuorial);
    EXPECT_FALSE(game.GetEngine().Scenes().IsSceneLoaded("InGame_Mobile"));
    EXPECT_TRUE(game.Find("Dialog").IsActiveInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::ValuesIn(Games()), [](const auto& info) {
    return fmt::format("Seed{}{}", info.param.seed, info.param.veteranTowns ? "Veteran" : "");
});

} // namespace
} // namespace Torv::Testing
