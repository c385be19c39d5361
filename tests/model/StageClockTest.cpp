/*
 * Steps a stage's clock frame by frame and checks when draws open, when the stage ends and what
 * its settlement pays and records. Tests set the stage data before StartRun and subscribe before
 * stepping, since the recorders see just what is published after them. The end comes in two parts:
 * at the time limit the clock stops, and after a short wait the stage settles and OnStageEnd is
 * published.
 */
#include "LogicFixture.h"

namespace Torv::Testing {
namespace {

using StageClockTest = LogicFixture;

TEST_F(StageClockTest, OpensOneDrawAtATimeAndStandsStillWhileItIsOpen) {
    DefineFacilities("F", 6);
    Stage(0).TimeLimit = 1;
    Stage(0).FacilityUpgradeCount = 20;
    StartRun();
    Recorded draws(logic->SendUpgradeFacilityInfo());
    Recorded timer(logic->OnUpdateTimer());

    // One frame passes two draw times.
    StepFrames(10, 0.09f);
    // The nine frames after the first bring neither a second draw nor a timer update, because the
    // clock stands still while a draw is open.
    EXPECT_THAT(draws, SizeIs(1));
    EXPECT_THAT(timer, SizeIs(1));

    logic->ExecuteUpgradeFacility({.IsSkip = true});
    // The second draw was already due, so the tiniest frame after the skip opens it: a draw time
    // passed during a long frame is postponed, not lost.
    StepFrames(1, 0.001f);
    EXPECT_THAT(draws, SizeIs(2));
}

TEST_F(StageClockTest, RunsToTheLimitAndSettlesHalfASecondLater) {
    DefineFacility("Shop");
    DefineFacility("Twin");
    Stage(0).GetRelotteryTokenCount = 1;
    Stage(0).GetShopMoneyCount = 7;
    StartRun();
    Recorded timer(logic->OnUpdateTimer());
    Recorded ends(logic->OnStageEnd());
    Recorded tokens(Context().OnGetTokenSubject);
    // Twin is placed first, but tiles are ordered by x and then y, so (0, 3) comes before (1, 0)
    // and Shop wins the tie of 50 each.
    Place(1, 0, "Twin")->AddTotalReward(50);
    Place(0, 3, "Shop")->AddTotalReward(50);
    playData.Money = 100;
    playData.TokenRewardUPCount = {0, 0, 2};

    // The stage lasts 60 s: 29.9 s is short of half, 30.1 s is past it, and 60.3 s is past the end
    // but still within the half-second wait.
    StepSeconds(29.9f);
    EXPECT_FALSE(Context().IsStageHalfEnd.Value());
    StepSeconds(0.2f);
    EXPECT_TRUE(Context().IsStageHalfEnd.Value());
    StepSeconds(30.2f);
    EXPECT_EQ(timer.back().TimeLimit, 0);
    EXPECT_TRUE(timeScale.IsStop());
    EXPECT_THAT(ends, IsEmpty());
    StepSeconds(2);

    ASSERT_THAT(ends, SizeIs(1));
    EXPECT_TRUE(ends[0].IsCleared);
    EXPECT_EQ(ends[0].AfterMoney, 0);
    // The stage's 7 plus the reward increase of 2, which is the third entry, the one for shop
    // money.
    EXPECT_EQ(ends[0].ShopMoneyCount, 9);
    EXPECT_THAT(tokens, ElementsAre(TokenType::FacilityRelottery, TokenType::ShopMoney));
    EXPECT_EQ(playData.StageRecordList[0]->totalMoney, 100);
    EXPECT_EQ(playData.PlayRecordData.mvpFacilityID, "Shop") << "a tie goes to the earlier tile";
    EXPECT_EQ(userData.StatisticsData.maxRoundReward, 100);

    logic->SetupStage(true);
    logic->StartStage();
    EXPECT_FALSE(Context().IsStageHalfEnd.Value());
    EXPECT_EQ(timeScale.CurrentTimeScale(), 1);
}

TEST_F(StageClockTest, AFailedStageKeepsItsMoneyAndStillMovesOn) {
    Stage(0).GetReplaceTokenCount = 2;
    StartRun();
    Recorded ends(logic->OnStageEnd());
    // One short of the 100 that clears a stage. Nothing is deducted, but tokens, shop and the next
    // stage still come.
    playData.Money = 99;
    EndStage();

    EXPECT_FALSE(ends.at(0).IsCleared);
    EXPECT_EQ(ends[0].AfterMoney, 99);
    EXPECT_TRUE(ends[0].ShopData);
    EXPECT_EQ(Tokens(TokenType::FacilityReplace), 2);
    EXPECT_EQ(playData.StageLevel, 1);
}

TEST_F(StageClockTest, GameEndDuringTheLastWaitSettlesNothing) {
    Stage(0).TimeLimit = 1;
    StartRun();
    Recorded ends(logic->OnStageEnd());
    playData.Money = 500;
    // Past the limit of 1 s but before the settlement at 1.5 s. The second stepped after GameEnd
    // would reach it if the wait were not given up.
    StepSeconds(1.2f);
    ASSERT_FALSE(Context().IsStageStarted);
    logic->GameEnd();
    StepSeconds(1);

    EXPECT_THAT(ends, IsEmpty());
    EXPECT_EQ(playData.Money, 500);
    EXPECT_EQ(playData.StageLevel, 0);
}

} // namespace
} // namespace Torv::Testing
