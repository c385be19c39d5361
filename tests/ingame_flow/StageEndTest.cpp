/*
 * Plays stages of a full run and checks what their ends leave in the run data and the saves: the
 * snapshot, the win streak, the scores, the clear list and the history. PlayStage's argument picks
 * a clear or a failure, and its result tells how the stage ended. Values that a stage's end turns
 * into saved results, such as totalMoney, have to be in Play() before that PlayStage call.
 */
#include "support/RunFixture.h"

namespace Torv::Testing {
namespace {

using namespace App::InGame::Data;

class StageEndTest : public RunFixture {};

TEST_F(StageEndTest, AClearedStageLeadsToTheNextWithItsSnapshotSaved) {
    LoadRun();
    WaitForStageStart();
    const auto end = PlayStage(true);
    ASSERT_TRUE(end && end->IsCleared);
    EXPECT_TRUE(pausedAtStageEnd);
    ASSERT_FALSE(IsPaused()) << "the stage end's pause must be the only one";
    EXPECT_EQ(Play().StageLevel, 1);
    // This flag concerns the level, not the stage: one clear leaves it true, and the next test
    // finds it false after the tenth.
    EXPECT_TRUE(Play().PlayRecordData.isNotCleard);
    ASSERT_TRUE(Saves().InterruptionData.has_value());
    EXPECT_EQ(Saves().InterruptionData->currentRound, 1);
    EXPECT_TRUE(Saves().InterruptionData->playRecordData.isNotCleard);
    EXPECT_TRUE(Scores("normal_OfficeTown").empty());
}

TEST_F(StageEndTest, ClearingTheLastStageRegistersTheLevelOnceAndEndlessGoesOnUntilAFailure) {
    LoadRun();
    Saves().StatisticsData.currentWinStreak = 2;
    for (int stage = 0; stage < 10; ++stage) {
        WaitForStageStart();
        // Written before the tenth stage is played, because that stage's end registers the score.
        // 2^70 exceeds 2^63 - 1, the most that a signed 64-bit score can hold.
        if (stage == 9)
            Play().PlayRecordData.totalMoney = BigInteger(1) << 70;
        const auto end = PlayStage(true);
        ASSERT_TRUE(end && end->IsCleared) << stage;
    }
    EXPECT_EQ(Saves().StageClearStatus.GetClearList("OfficeTown"), std::vector<std::string>{"Level1"});
    // Ten clears raise the streak once, from 2 to 3, since it counts levels and not stages.
    EXPECT_EQ(Saves().StatisticsData.currentWinStreak, 3);
    EXPECT_TRUE(Play().PlayRecordData.isClearRegistered);
    EXPECT_FALSE(Play().PlayRecordData.isNotCleard);
    EXPECT_TRUE(Saves().InterruptionData->playRecordData.isClearRegistered);
    // A total beyond the score's range saturates.
    EXPECT_EQ(Scores("normal_OfficeTown"), std::vector<std::int64_t>{std::numeric_limits<std::int64_t>::max()});

    // The first endless stage: a clear registers nothing more, a failure keeps the streak and counts as a success.
    EXPECT_EQ(Play().StageLevel, 10);
    ASSERT_TRUE(PlayStage(true));
    ASSERT_TRUE(PlayStage(false));
    ASSERT_TRUE(IsOnTitle());
    EXPECT_EQ(Saves().StatisticsData.currentWinStreak, 3);
    EXPECT_EQ(Scores("normal_OfficeTown").size(), 1u);
    ASSERT_EQ(Saves().HistoryDataList.size(), 1u);
    EXPECT_TRUE(Saves().HistoryDataList.back().isClear);
    EXPECT_FALSE(Saves().InterruptionData.has_value());
}

TEST_F(StageEndTest, AFailureBeforeTheLevelIsClearedEndsTheStreakAndSendsTheScore) {
    LoadRun();
    Saves().StatisticsData.currentWinStreak = 4;
    WaitForStageStart();
    ASSERT_TRUE(PlayStage(true));
    Play().PlayRecordData.totalMoney = 1234;
    ASSERT_TRUE(PlayStage(false));
    ASSERT_TRUE(IsOnTitle());
    EXPECT_EQ(Saves().StatisticsData.currentWinStreak, 0);
    EXPECT_EQ(Scores("normal_OfficeTown"), std::vector<std::int64_t>{1234});
    ASSERT_EQ(Saves().HistoryDataList.size(), 1u);
    EXPECT_FALSE(Saves().HistoryDataList.back().isClear);
}

struct ChallengeEnd {
    const char* name;
    bool byToggle;
};

class ChallengeEndTest : public RunFixture, public ::testing::WithParamInterface<ChallengeEnd> {};

TEST_P(ChallengeEndTest, AChallengeRunKeepsItsBestHoweverItEnds) {
    LoadRun("OfficeTown", "Challenge");
    WaitForStageStart();
    ASSERT_TRUE(PlayStage(true));
    Play().PlayRecordData.totalMoney = 5000;
    if (GetParam().byToggle)
        Play().IsEndEndlessMode = true;
    // The request ends the run at the next clear, so the toggle case clears this stage while the
    // other case fails it.
    const auto end = PlayStage(GetParam().byToggle);
    ASSERT_TRUE(end);
    ASSERT_TRUE(IsOnTitle());
    const auto& best = Saves().StageClearStatus.GetChallengeData("OfficeTown");
    // The first stage was cleared and the second ended the run, so the round is 2 even when that
    // second stage was failed.
    EXPECT_EQ(best.round, 2);
    EXPECT_EQ(best.totalReward, 5000);
    EXPECT_TRUE(Saves().StageClearStatus.GetClearList("OfficeTown").empty());
    ASSERT_EQ(Saves().HistoryDataList.size(), 1u);
    EXPECT_EQ(Saves().HistoryDataList.back().isClear, GetParam().byToggle);
}

INSTANTIATE_TEST_SUITE_P(Ends, ChallengeEndTest,
                         ::testing::Values(ChallengeEnd{"Failure", false}, ChallengeEnd{"Toggle", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Torv::Testing
