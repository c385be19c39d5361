/*
 * Drives a board tile through its work cycle in simulated time and checks what it pays, which
 * events it raises and when it takes workers again. The tests place a facility, start work through
 * a worker, a constant reward or a forced end, move the clock with Run or StepFrames, and then
 * read playData.Money and the recorded events. Several of them cut the cycle short with a stage
 * end, a removal, an overwrite or a value that throws, to show which payouts survive.
 */
#include "BoardFixture.h"

#include "model/ability/AutoWoker.h"

namespace Torv::App::InGame::Model {
namespace {

using WorkCycleTest = BoardFixture;

std::shared_ptr<AutoWoker> Worker() {
    return std::make_shared<AutoWoker>(1.0f);
}

TEST_F(WorkCycleTest, PaysAfterTheWorkTimeThenCools) {
    LandTile& tile = Tile(2, 2);
    FacilityBase* farm = Place("Farm");
    StartStage();
    const auto& updates = Record(context.OnUpdateTileSubject);
    Trace(tile.OnPreWorkEnd(), "pre");
    Trace(tile.OnWorkCompleted(), "completed");
    Trace(tile.WorkCompletedAfterSubject(), "after");
    Trace(tile.OnWorkEnd(), "end");

    const auto worker = Worker();
    EXPECT_TRUE(tile.AddWorker(worker));
    // A worker that is already on the tile is refused, so one object cannot count twice.
    EXPECT_FALSE(tile.AddWorker(worker));
    // 2.95 s stops just short of the payout and 0.15 s more crosses it, which pins the work time
    // of one worker near 3 s.
    Run(2.95f);
    EXPECT_EQ(playData.Money, 0);
    Run(0.15f);
    EXPECT_EQ(playData.Money, 10);
    EXPECT_EQ(farm->StageRecord->workCount, 1);
    EXPECT_EQ(playData.StageRecordList.back()->stageMoney, 10);
    EXPECT_EQ(playData.PlayRecordData.totalMoney, 10);
    EXPECT_THAT(trace, ElementsAre("pre", "completed", "after", "end"));
    EXPECT_EQ(updates.front().UpdateType, TileUpdateType::WorkStart);
    // The update with the new total comes right before the CoolTime one, so listeners see the
    // payout before the tile cools.
    EXPECT_EQ(updates.end()[-2].AfterMoney, 10);
    EXPECT_EQ(updates.back().UpdateType, TileUpdateType::CoolTime);

    // Refused because the tile is still cooling; half a second later it takes workers again.
    EXPECT_FALSE(tile.AddWorker(worker));
    Run(0.5f);
    // Three workers fit and the fourth is refused. Together they pay within 1.1 s where one needed
    // about 3 s, because the work is shared: 3 / 3 = 1 s.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(tile.AddWorker(Worker()), i < 3);
    Run(1.1f);
    EXPECT_EQ(playData.Money, 20);
}

TEST_F(WorkCycleTest, StageEndAndRemovalDropEverythingPending) {
    LandTile& tile = Tile(2, 2);
    Trace(tile.OnWorkEnd(), "released");
    for (const bool isRemoval : {false, true}) {
        Place("Farm");
        StartStage();
        tile.AddWorker(Worker());
        // 2.9 s leaves the cycle just short of paying, so anything still alive after the removal
        // or stage end would pay during the Run(2) below.
        Run(2.9f);
        tile.ConstantRewardTask(5, false, false);
        tile.ConstantRewardTask(5, false, false);
        tile.WorkForceEndTask(2, false);
        isRemoval ? tile.RemoveFacility(true) : EndStage();
        Run(2);
        EXPECT_EQ(playData.Money, 0);
        // The cycle and all queued tasks share a single release. The exchange empties the trace,
        // so the second pass counts from nothing.
        EXPECT_THAT(std::exchange(trace, {}), ElementsAre("released"));
    }
}

TEST_F(WorkCycleTest, WorkBegunDuringARemovalOrAnOverwriteEndsWithIt) {
    LandTile& tile = Tile(2, 2);
    Place("Farm");
    // The worker joins from inside the removal's own event. Its work has to end with the farm, or
    // the tile would still be busy or have paid 4 s later.
    tile.OnDestroyFacilitySubject().Subscribe([&] { tile.AddAutoWorker(Worker()); }).AddTo(subscriptions);
    tile.RemoveFacility(true);
    Run(4);
    EXPECT_FALSE(tile.IsWorking());
    EXPECT_EQ(playData.Money, 0);

    Place("Farm");
    context.OnFacilityOverwriteSubject.Subscribe([&] { tile.AddAutoWorker(Worker()); }).AddTo(subscriptions);
    Place("Shop");
    Run(4);
    EXPECT_FALSE(tile.IsWorking());
    EXPECT_EQ(playData.Money, 0) << "the worker joined the facility that was leaving";
}

TEST_F(WorkCycleTest, ConstantRewardsAndTheCycleNeverEndEachOther) {
    LandTile& tile = Tile(2, 2);
    Place("Farm");
    tile.AddWorker(Worker());
    constexpr int k_frames = 240;
    for (int i = 0; i < k_frames; ++i) {
        tile.ConstantRewardTask(100, false, false);
        StepFrames(1);
    }
    // Every frame's reward pays in full and the cycle still pays its 10 once: 100 * 240 + 10 =
    // 24010. If one restarted or ended the other, the total would differ.
    EXPECT_EQ(playData.Money, 100 * k_frames + 10);

    Trace(tile.OnWorkCompleted(), "completed");
    // This pays at once, with no frame in between, and raises no OnWorkCompleted.
    tile.SimpleRewardTask(7);
    EXPECT_EQ(playData.Money, 100 * k_frames + 17);
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(WorkCycleTest, ForcedEndsPayACoolTimeApartAndOnlyWhereWorkIsDone) {
    DefineFacility("Park").IsWork = false;
    Place("Farm");
    Place("Park", 0, 0);
    StartStage();
    const auto& completions = Record(Tile(2, 2).WorkCompletedSubject());
    const auto& taken = Record(Tile(0, 0).OnWorkForceEnd());
    Tile(2, 2).WorkForceEndTask(2, true);
    Tile(0, 0).WorkForceEndTask(2, false);
    // The first forced end has paid by 0.45 s and the second pays between 0.45 s and 0.6 s, so the
    // two do not land together.
    Run(0.45f);
    EXPECT_EQ(playData.Money, 10);
    Run(0.15f);
    EXPECT_EQ(playData.Money, 20);
    EXPECT_TRUE(completions.back().isWildCardEffect);
    // Both forced ends are reported on the park, but with IsWork false they add nothing to the
    // farm's 20.
    EXPECT_EQ(taken.size(), 2u);
}

TEST_F(WorkCycleTest, AFacilityRemovedByAListenerPaysNothingAndTheTileWorksOn) {
    LandTile& tile = Tile(2, 2);
    StartStage();
    const std::function<void()> starts[] = {[&] { tile.WorkForceEndTask(1, false); },
                                            [&] { tile.ConstantRewardTask(5, false, false); },
                                            [&] { tile.AddWorker(Worker()); }};
    // Places a farm, removes it from inside the given event and lets 4 s pass. It ends with an
    // empty tile, which the next call and the reward after the loop start from.
    const auto provoke = [&](Stream<> trigger, const std::function<void()>& start) {
        Place("Farm");
        const auto removal = trigger.Subscribe([&] { tile.RemoveFacility(true); });
        start();
        Run(4);
        EXPECT_EQ(tile.Facility(), nullptr);
    };
    provoke(tile.OnWorkForceEnd().AsStream().AsUnit(), starts[0]);
    for (const auto& start : starts)
        provoke(tile.OnPreWorkEnd().AsUnit(), start);
    // With no facility on the tile, even a constant reward pays nothing.
    tile.ConstantRewardTask(5, false, false);
    Run(1);
    EXPECT_EQ(playData.Money, 0);

    // OnWorkCompleted comes too late for a removal to stop the payout: 10 from the forced end, 5
    // from the constant reward and 10 from the worker make 25.
    for (const auto& start : starts)
        provoke(tile.OnWorkCompleted().AsUnit(), start);
    EXPECT_EQ(playData.Money, 25);
}

TEST_F(WorkCycleTest, AValueThatThrowsCostsOnePayoutNotTheTile) {
    bool isBroken = false;
    const std::string bonus = DefineAbility(Effect::WorkRewordUp, "0");
    // The lambda looks at isBroken whenever the value is evaluated, so the ability can start
    // failing after the mill is placed and recover later without being defined again.
    values[bonus] = [&] {
        if (isBroken)
            throw std::invalid_argument("unknown name");
        return 0.0f;
    };
    DefineFacility("Mill", {bonus});
    LandTile& tile = Tile(2, 2);
    Place("Mill");
    StartStage();
    Trace(tile.OnWorkEnd(), "released");

    isBroken = true;
    {
        const LogCapture log;
        EXPECT_TRUE(tile.AddWorker(Worker()));
        Run(3.2f);
        // The exception ends as one logged error. The work still finishes and releases the tile,
        // which is why the next worker is accepted.
        EXPECT_THAT(log.Errors(), testing::SizeIs(1));
    }
    EXPECT_EQ(playData.Money, 0);
    EXPECT_FALSE(tile.IsWorking());
    EXPECT_THAT(trace, ElementsAre("released"));

    isBroken = false;
    EXPECT_TRUE(tile.AddWorker(Worker()));
    Run(3.2f);
    EXPECT_EQ(playData.Money, 10);
}

} // namespace
} // namespace Torv::App::InGame::Model
