/*
 * Sends tile updates to the board and steps the engine to check when and in what order they take
 * effect. Placements, level changes and removals go through one queue, watched with
 * PendingUpdateCount, while payouts take turns per cell, watched with IsBusy and CreditedMoney.
 * Publish starts an update without waiting, so several can overlap; Await is used where a test
 * needs one finished before it goes on. Some tests call a cell's own placement task directly, past
 * the queue, to make it collide with other work.
 */
#include "BoardViewFixture.h"

#include "core/settings/GameSetting.h"
#include "ingame/board/tiles/RoundMoneyView.h"
#include "support/LogCapture.h"

namespace Torv::Testing {
namespace {

using Data::TileUpdateType;

class TileUpdateTest : public BoardViewFixture {
protected:
    // Starts the update and returns at once. Awaiting here would finish one update before the next
    // was sent, and no queue would form.
    void Publish(Data::UpdateTileArgs args) { Start(board->UpdateTileTask(std::move(args))); }

    // Base and final reward are equal, which describes a payout without buffs; a test that wants a
    // buffed one adds the buff lists itself.
    Data::UpdateTileArgs Payout(Vec2Int tile, int reward, TileUpdateType type = TileUpdateType::Constant) {
        return {.TileIndex = tile, .UpdateType = type, .BaseReward = reward, .Reward = reward};
    }

    // The total shown for the round, which may run ahead of CreditedMoney while payouts are still
    // waiting for their turn.
    const BigInteger& RoundMoney() { return SceneView<RoundMoneyView>().Value(); }
};

TEST_F(TileUpdateTest, PlaysRemovalsAndChangesOneAtATimeInOrder) {
    const auto& row = Facility();
    Place({0, 0}, row.ID);
    Publish(Change({1, 1}, row.ID, 1));
    Publish(Remove({0, 0}));
    Publish(Change({2, 2}, row.ID, 1));
    GetEngine().Step();
    // The first change is under its smoke; the others wait for it.
    EXPECT_TRUE(Tile({1, 1}).IsPlacingFacility());
    // The removal was sent second, so the facility at (0, 0) has to stand until the change at (1,
    // 1) is over.
    EXPECT_TRUE(Tile({0, 0}).HasFacility());
    EXPECT_FALSE(Tile({2, 2}).IsPlacingFacility());
    // The update being played still counts as pending: one playing plus two waiting.
    EXPECT_EQ(board->PendingUpdateCount(), 3u);

    // Once the third update begins, the first two must already show their results.
    ASSERT_TRUE(GetEngine().StepUntil([&] { return Tile({2, 2}).IsPlacingFacility(); }));
    EXPECT_TRUE(Tile({1, 1}).HasFacility());
    EXPECT_FALSE(Tile({0, 0}).HasFacility());
    ASSERT_TRUE(GetEngine().StepUntil([&] { return board->PendingUpdateCount() == 0; }));
    EXPECT_TRUE(Tile({2, 2}).HasFacility());
}

TEST_F(TileUpdateTest, ALevelUpKeepsTheWorkDisplayAndAChangeToLevelOneResetsIt) {
    const auto& row = Facility();
    Place({1, 1}, row.ID);
    Await(board->UpdateTileTask({.TileIndex = {1, 1}, .UpdateType = TileUpdateType::WorkStart}));
    Await(board->UpdateTileTask({.TileIndex = {1, 1}, .UpdateType = TileUpdateType::Work, .Progress = 0.5f}));
    // Kept to compare slots by address: level 2 uses another slot, and a return to level 1 must
    // give back this very node.
    Node* firstSlot = Tile({1, 1}).GetWokPosition();

    Publish(Change({1, 1}, row.ID, 2));
    ASSERT_TRUE(GetEngine().StepUntil([&] { return board->PendingUpdateCount() == 0; }));
    EXPECT_TRUE(Tile({1, 1}).IsProgressShown());
    EXPECT_FLOAT_EQ(Tile({1, 1}).Progress(), 0.5f);
    EXPECT_NE(Tile({1, 1}).GetWokPosition(), firstSlot);
    EXPECT_EQ(Tile({1, 1}).FacilityLevel()->Level, 2);

    // A different facility at level 1 is a new building rather than an upgrade, so the progress
    // carried over above has to go.
    Publish(Change({1, 1}, Facility(1).ID, 1));
    ASSERT_TRUE(GetEngine().StepUntil([&] { return board->PendingUpdateCount() == 0; }));
    EXPECT_FALSE(Tile({1, 1}).IsProgressShown());
    EXPECT_EQ(Tile({1, 1}).GetWokPosition(), firstSlot);
    EXPECT_EQ(Tile({1, 1}).FacilityLevel()->FacilityID, Facility(1).ID);
    // One facility node, so the replaced building has been taken out of the cell.
    EXPECT_EQ(FacilityCount({1, 1}), 1);
}

TEST_F(TileUpdateTest, OverlappingPlacementsLeaveTheLastOneAndNoOther) {
    Start(Tile({3, 3}).SetFacilityTask(Facility(0).ID, 1, false));
    // Short enough that the first placement is still under way when the second starts on the same
    // cell.
    Wait(0.1f);
    Start(Tile({3, 3}).SetFacilityTask(Facility(1).ID, 2, false));
    Wait(1);
    EXPECT_EQ(Tile({3, 3}).FacilityLevel()->FacilityID, Facility(1).ID);
    EXPECT_EQ(FacilityCount({3, 3}), 1);
}

// Leaving the run during a placement's smoke destroys the cells; the placement's task ends after them.
TEST_F(TileUpdateTest, APlacementUnderWayOutlivesItsCellSafely) {
    Start(Tile({3, 3}).SetFacilityTask(Facility().ID, 1, false));
    Start(Tile({2, 2}).SetGroundTask(Settings::GroundSetting::Instance()->GroundDataList.front().ID));
    Wait(0.1f);
    // Loading another scene takes the cells away while both tasks are running. There is nothing to
    // expect afterwards: the test passes if the tasks end without touching a destroyed cell.
    GetEngine().Scenes().AddScene("Elsewhere", [](Node&) {});
    GetEngine().Scenes().LoadScene("Elsewhere");
    Wait(0.1f);
    // The pointer leads into the scene that has just been replaced, so it is cleared before the
    // fixture's life is ended.
    board = nullptr;
    life.End();
}

TEST_F(TileUpdateTest, ChangesBetweenStagesArePlayed) {
    // Ends the stage first, so the updates below arrive while none is running.
    Await(board->StageEndTaks());
    // The shop's random level-up, and a removal, while no stage runs.
    const auto& row = Facility();
    Place({0, 1}, row.ID);
    Publish(Change({4, 4}, row.ID, 2));
    Publish(Remove({0, 1}));
    Wait(1);
    EXPECT_EQ(Tile({4, 4}).FacilityLevel()->Level, 2);
    EXPECT_FALSE(Tile({0, 1}).HasFacility());
    // Starting the next stage must neither undo these changes nor play them a second time.
    Await(board->StageStartTask());
    Wait(1);
    EXPECT_EQ(Tile({4, 4}).FacilityLevel()->Level, 2);
    EXPECT_FALSE(Tile({0, 1}).HasFacility());
}

TEST_F(TileUpdateTest, NeitherARemovalOfNothingNorAFailingChangeHoldsUpTheQueue) {
    const LogCapture log;
    const auto& row = Facility();
    // Two updates that cannot succeed go ahead of a valid one. If either blocked the queue, the
    // facility at (3, 1) would not appear and the stage end would not finish.
    Publish(Remove({2, 2}));
    Publish(Change({1, 1}, "NoSuchFacility", 1));
    Publish(Change({3, 1}, row.ID, 1));
    Task<> end = board->StageEndTaks();
    ASSERT_TRUE(GetEngine().StepUntil([&] { return end.IsDone(); }, 3));
    end.Result();
    EXPECT_TRUE(Tile({3, 1}).HasFacility());
    EXPECT_FALSE(Tile({1, 1}).HasFacility());
    EXPECT_FALSE(log.Warnings().empty());
    Wait(1);
    EXPECT_EQ(Tile({1, 1}).GetNode().Find("Smoke")->Opacity(), 0) << "the failed placement's smoke has cleared";
    EXPECT_EQ(Tile({3, 1}).GetNode().Find("Smoke")->Opacity(), 0);
}

TEST_F(TileUpdateTest, AnEffectMissingFromTheCatalogueStillPaysAndFreesTheCell) {
    const LogCapture log;
    // A reward equal to the first threshold is the smallest that earns a coin grade, here grade 1.
    const int reward = Settings::GameSetting::Instance()->RewordStagingCoinCountList.at(0);
    GetEngine().Scenes().Assets().AddTemplate("Prefabs/Particle/GetCoin1.prefab", [](Node&) {});
    Place({2, 4}, Facility().ID);
    Publish(Payout({2, 4}, reward));
    // The second payout on the same cell can be credited only after the first has let the cell go,
    // so a total of twice the reward shows that the turn was passed on.
    Publish(Payout({2, 4}, reward));
    ASSERT_TRUE(GetEngine().StepUntil([&] { return board->CreditedMoney() == 2 * reward; }, 5));
    ASSERT_TRUE(GetEngine().StepUntil([&] { return !board->IsBusy(&Tile({2, 4})); }, 2));
    EXPECT_FALSE(log.Warnings().empty());
}

TEST_F(TileUpdateTest, ARemovalDuringALoadingPlacementWaitsForIt) {
    // Started on the cell itself, so the queue holds just the removal. Were the removal to run
    // first, the placement would finish after it and leave a facility behind.
    Start(Tile({2, 3}).SetFacilityTask(Facility().ID, 1, false));
    Publish(Remove({2, 3}));
    ASSERT_TRUE(GetEngine().StepUntil([&] { return board->PendingUpdateCount() == 0; }));
    Wait(1);
    EXPECT_FALSE(Tile({2, 3}).HasFacility());
    EXPECT_EQ(FacilityCount({2, 3}), 0);
}

TEST_F(TileUpdateTest, StageEndWaitsForEveryQueuedChange) {
    const auto& row = Facility();
    Publish(Change({0, 0}, row.ID, 1));
    Publish(Change({1, 0}, row.ID, 1));
    Task<> end = board->StageEndTaks();
    GetEngine().Step();
    // One step is too short for two placements, so an end that is already done would not have
    // waited for them.
    EXPECT_FALSE(end.IsDone());
    ASSERT_TRUE(GetEngine().StepUntil([&] { return end.IsDone(); }));
    EXPECT_TRUE(Tile({0, 0}).HasFacility());
    EXPECT_TRUE(Tile({1, 0}).HasFacility());
}

TEST_F(TileUpdateTest, WorkBarFollowsTheWorkCycle) {
    TileView& empty = Tile({0, 3});
    // A cell without a facility ignores progress and shows no bar.
    empty.UpdateProgress(0.4f);
    EXPECT_FALSE(empty.IsProgressShown());

    Place({1, 3}, Facility().ID);
    Tile({1, 3}).UpdateProgress(0.4f);
    EXPECT_TRUE(Tile({1, 3}).IsProgressShown());
    // The end of work hides the bar even with a reward of 0, and then adds nothing to the round's
    // money.
    Await(board->UpdateTileTask(Payout({1, 3}, 0, TileUpdateType::WorkEnd)));
    EXPECT_FALSE(Tile({1, 3}).IsProgressShown());
    EXPECT_EQ(RoundMoney(), 0);
}

TEST_F(TileUpdateTest, PayoutsOnOneCellTakeTurnsButCountAtOnce) {
    Place({2, 1}, Facility().ID);
    Publish(Payout({2, 1}, 5));
    Publish(Payout({2, 1}, 7));
    // Checked before any step: the shown total is 5 + 7 = 12 as soon as both are sent. Crediting
    // is slower, and after one step only the first 5 has been credited.
    EXPECT_EQ(RoundMoney(), 12);
    GetEngine().Step();
    EXPECT_EQ(board->CreditedMoney(), 5);
    EXPECT_TRUE(board->IsBusy(&Tile({2, 1})));
    ASSERT_TRUE(GetEngine().StepUntil([&] { return board->CreditedMoney() == 12; }));
    ASSERT_TRUE(GetEngine().StepUntil([&] { return !board->IsBusy(&Tile({2, 1})); }));
}

TEST_F(TileUpdateTest, GradesCoinsByTheThresholds) {
    const auto& thresholds = Settings::GameSetting::Instance()->RewordStagingCoinCountList;
    ASSERT_GE(thresholds.size(), 3u);
    // Tests both sides of the three thresholds: a reward equal to one earns its grade, and one
    // less falls to the grade below.
    const std::pair<int, int> cases[] = {{thresholds[2], 3},     {thresholds[2] - 1, 2}, {thresholds[1], 2},
                                         {thresholds[1] - 1, 1}, {thresholds[0], 1},     {thresholds[0] - 1, 0}};
    for (const auto& [reward, grade] : cases) {
        Publish(Payout({4, 0}, reward));
        GetEngine().Step();
        EXPECT_EQ(board->LastCoinGrade(), grade) << reward;
        // The rewards share one cell, where payouts take turns. Without the pause the next one
        // could still be waiting when its grade is read, and the old grade would be seen.
        Wait(0.5f);
    }
    EXPECT_EQ(TileViewManager::CoinBurstCount(1), 1);
    EXPECT_EQ(TileViewManager::CoinBurstCount(7), 7);
    EXPECT_EQ(TileViewManager::CoinBurstCount(10), 10);
    // The burst follows the reward up to 10 and stays there, even for a reward too large for a
    // 64-bit integer.
    EXPECT_EQ(TileViewManager::CoinBurstCount(BigInteger("1000000000000000000000000000000")), 10);
}

TEST_F(TileUpdateTest, BuffedPayoutsMarkTheirSources) {
    Place({0, 2}, Facility().ID);
    Place({1, 2}, Facility(1).ID);
    auto buffed = Payout({0, 2}, 40);
    buffed.RewardBuffData.RewardUpValueList = {10};
    // Two sources, one a facility at (1, 2) and one an item, so two marks are expected.
    buffed.AbilitySourceList = {{.IsFacility = true, .TileIndex = {1, 2}}, {.IsFacility = false, .ItemIndex = 9}};
    Publish(buffed);
    Wait(0.3f);
    // The marks come with a delay: none after 0.3 seconds, both by 0.7.
    EXPECT_EQ(board->MarkedSourceCount(), 0);
    Wait(0.4f);
    EXPECT_EQ(board->MarkedSourceCount(), 2);

    // Buff data with both lists empty is a plain payout: no wait, no marks.
    auto plain = Payout({0, 2}, 3);
    // Sources alone do not make a payout buffed. This one is credited as 40 + 3 = 43 and the mark
    // count stays at 2.
    plain.AbilitySourceList = buffed.AbilitySourceList;
    Publish(plain);
    ASSERT_TRUE(GetEngine().StepUntil([&] { return board->CreditedMoney() == 43; }));
    EXPECT_EQ(board->MarkedSourceCount(), 2);
}

TEST_F(TileUpdateTest, ShowsTheAbilityGlowWithOrWithoutAFacility) {
    using Data::UseFacilityAbilityType;
    // No facility was placed at (3, 4), so the glow has to work on an empty cell. A value of 1
    // turns it on and 0 turns it off.
    Await(
        board->UseFacilityAbilityTask({.TileIndex = {3, 4}, .Type = UseFacilityAbilityType::AbilityValid, .Value = 1}));
    EXPECT_TRUE(Tile({3, 4}).IsUsingAbilityParticleShown());
    Await(
        board->UseFacilityAbilityTask({.TileIndex = {3, 4}, .Type = UseFacilityAbilityType::AbilityValid, .Value = 0}));
    EXPECT_FALSE(Tile({3, 4}).IsUsingAbilityParticleShown());
    // Nothing is checked after the countdown; it just has to run to its end on a cell without a
    // facility.
    Await(board->UseFacilityAbilityTask({.TileIndex = {3, 4}, .Type = UseFacilityAbilityType::Countdown, .Value = 3}));
}

} // namespace
} // namespace Torv::Testing
