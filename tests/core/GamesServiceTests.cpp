/*
 * Checks how finished stages and challenge runs turn into saved progress, achievements and
 * leaderboard scores. The fixture sets up two towns and three levels; the tests then call
 * ClearStage or EndChallengeMode and look at the local games service and at user data loaded again
 * from the store. Counters such as the win streak carry over from one clear to the next within a
 * test, so the order of calls matters.
 */
#include "core/save/StageClearUtility.h"
#include "core/service/AchivementDebugButton.h"
#include "support/CoreFixture.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Torv::App {
namespace {

using namespace ::testing;
using namespace StageClearUtility;
using Settings::GameLevelType;

struct GamesService : Testing::CoreFixture {
    GamesService() {
        master.Town.SetData({{.ID = "OfficeTown"}, {.ID = "RobotTown"}});
        // Level2 leaves out RobotTown, so RobotTown needs only Level1 for its town achievement.
        master.Level.SetData({{.ID = "Level1", .Type = GameLevelType::Normal},
                              {.ID = "Level2", .Type = GameLevelType::Normal, .IgnoreTownList = {"RobotTown"}},
                              {.ID = "Special1", .Type = GameLevelType::Special}});
    }

    // The result follows the order of Achievements::All, not the order of unlocking, and the
    // ElementsAre checks rely on that.
    std::vector<std::string_view> Unlocked() const {
        std::vector<std::string_view> ids;
        std::ranges::copy_if(Achievements::All, std::back_inserter(ids),
                             [&](auto id) { return gamesService.IsUnlocked(id); });
        return ids;
    }
};

TEST_F(GamesService, ClearsUnlockLevelTownSweepAndStreakAchievements) {
    ClearStage("OfficeTown", "Level2");
    EXPECT_THAT(Unlocked(), ElementsAre("clear_Level2", "town_OfficeTown"));

    ClearStage("OfficeTown", "Level1");
    // With the clear marked as registered, the next call counts for nothing. That is why the
    // streak below is 3 after four calls.
    playData.PlayRecordData.isClearRegistered = true;
    ClearStage("OfficeTown", "Level1");
    EXPECT_EQ(Unlocked().size(), 2u);

    playData.ResetData();
    // This one clear completes RobotTown and with it the normal levels of both towns, and it is
    // the third in a row. Special1 is never cleared and does not stand in the way of all_normal.
    ClearStage("RobotTown", "Level1");
    EXPECT_THAT(Unlocked(),
                ElementsAre("clear_Level2", "town_OfficeTown", "town_RobotTown", "all_normal", "win_streak_3"));

    userData.LoadUserData();
    EXPECT_THAT(userData.StageClearStatus.OfficeTownClearList, ElementsAre("Level2", "Level1"));
    EXPECT_THAT(userData.StageClearStatus.RobotTownClearList, ElementsAre("Level1"));
    EXPECT_EQ(userData.StatisticsData.maxWinStreak, 3);
    // A name that is no town of its own falls back to the list of OfficeTown, by reference and not
    // as a copy.
    EXPECT_EQ(&userData.StageClearStatus.GetClearList("MaxCount"), &userData.StageClearStatus.OfficeTownClearList);
}

TEST_F(GamesService, MoneyAloneDecidesTheBestChallenge) {
    playData.TownID = "RobotTown";
    const auto end = [&](int round, const BigInteger& money) {
        playData.PlayRecordData.totalMoney = money;
        return EndChallengeMode("RobotTown", round, money);
    };
    EXPECT_TRUE(end(10, 123456789));
    EXPECT_THAT(Unlocked(), ElementsAre("challenge_10"));
    // Equal money is no new best, even with a higher round, but the round still unlocks its
    // achievement.
    EXPECT_FALSE(end(15, 123456789));
    EXPECT_THAT(Unlocked(), ElementsAre("challenge_10", "challenge_15"));
    EXPECT_TRUE(end(3, pow(BigInteger(10), 20)));
    EXPECT_TRUE(end(2, pow(BigInteger(10), 40)));

    userData.LoadUserData();
    // The saved round is 2, although 15 was reached, because it belongs to the run with the most
    // money.
    EXPECT_EQ(userData.StageClearStatus.RobotTownChallengeData.round, 2);
    // Every run is reported, best or not, as money divided by 10,000: 123456789 gives 12345 and
    // 10^20 gives 10^16. 10^40 would not fit and is capped at INT64_MAX.
    EXPECT_THAT(gamesService.Scores(Leaderboards::Challenge("RobotTown")),
                ElementsAre(INT64_MAX, 10'000'000'000'000'000, 12345, 12345));
}

TEST_F(GamesService, TheLocalServiceKeepsTheBestScoresAcrossLaunchesAndIgnoresEmptyKeys) {
    const LogCapture log;
    leaderboards.OpenAchievement("");
    leaderboards.UpdateScore(1, Leaderboards::Normal("Nowhere"));
    EXPECT_FALSE(userData.Store().Exists("GamesService"));
    EXPECT_THAT(log.Infos(), ElementsAre(" : ReportStatus = False"));

    leaderboards.OpenAchievement(Achievements::Tutorial);
    for (int score = 1; score <= 11; ++score)
        leaderboards.UpdateScore(score, Leaderboards::Normal("LuckyTown"));

    // A new service on the same store plays the next launch, so what it knows can only come from
    // what was saved. Of the eleven scores the ten highest remain and 1 is dropped.
    LocalGamesService nextLaunch(userData.Store());
    nextLaunch.Authenticate([](bool) {});
    EXPECT_TRUE(nextLaunch.IsUnlocked(Achievements::Tutorial));
    EXPECT_THAT(nextLaunch.Scores("normal_LuckyTown"), ElementsAre(11, 10, 9, 8, 7, 6, 5, 4, 3, 2));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(GamesService, TheDebugButtonStepsThroughEveryAchievementAndWrapsAround) {
    const Subject<> clicks;
    const AchivementDebugButton button(clicks.AsStream());
    clicks.OnNext();
    EXPECT_THAT(Unlocked(), ElementsAre(Achievements::Tutorial));
    // With the click above this makes 26 clicks for 25 achievements, so the last one returns to an
    // achievement that is already unlocked.
    for (int i = 0; i < 25; ++i)
        clicks.OnNext();
    EXPECT_EQ(Unlocked().size(), 25u);
}

} // namespace
} // namespace Torv::App
