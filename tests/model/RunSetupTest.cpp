/*
 * Checks how a run and its stages are set up, first for a new run and then for one resumed from
 * the save file. A run is created first, listeners are attached next, and Setup comes last,
 * because workers, items and the stage are announced during Setup. The resume tests play until
 * NextStage, reload through PrepareResume and compare the rebuilt run with what was there before.
 */
#include "LogicFixture.h"

namespace Torv::Testing {
namespace {

class RunSetupTest : public LogicFixture {
protected:
    /// Resumes from the save file, as after a restart of the game.
    GameLogic& PrepareResume() {
        // Drops the copy in memory, so what the test sees afterwards has really been through the
        // file.
        userData.InterruptionData.reset();
        userData.LoadUserData();
        playData.IsContinue = true;
        // Only creates the run; the caller subscribes and then calls Setup itself.
        return CreateRun();
    }
};

TEST_F(RunSetupTest, AnnouncesTheStageBetweenItsOwnWorkersAndTheRest) {
    Stage(0).AddCharacterPositions = {1, 1};
    master.Game.DefaultCharacterCount = 2;
    for (const char* id : {"Town", "Level", "Test"})
        DefineItem(id);
    DefineFacility("Shop");
    master.Town.TownDataList[0].ItemIDList = {"Town"};
    master.Level.LevelDataList[0].ItemIDList = {"Level"};
    master.Test.DefaultItemList = {"Test"};
    // The entry with an empty ID places nothing, so only one "facility" event is expected.
    master.Test.DefaultFacilityList = {{0, 0, ""}, {1, 2, "Shop"}};

    GameLogic& run = CreateRun();
    std::vector<std::string> events;
    SubscriptionBag bag;
    bag.Add(run.OnAddCharacter().Subscribe(
        [&](const AddCharacterArgs& args) { events.push_back(fmt::format("worker{}", args.startPosIndex)); }));
    bag.Add(run.OnStageStart().Subscribe([&] { events.emplace_back("stage"); }));
    bag.Add(run.OnAddItem().Subscribe([&](const AddItemArgs& args) { events.push_back(args.ItemID); }));
    bag.Add(run.OnAddRewardRanking().Subscribe([&] { events.emplace_back("facility"); }));
    run.Setup();

    // The stage's two workers at position 1 come before the announcement; the two default workers
    // at position 0 come after it.
    EXPECT_THAT(events, ElementsAre("worker1", "worker1", "stage", "worker0", "worker0", "Town", "facility", "Test"));
    // The level's item is neither announced nor recorded; it goes to a manager of its own, checked
    // below.
    EXPECT_THAT(playData.PlayRecordData.itemList, ElementsAre("Town", "Test"));
    EXPECT_TRUE(Context().LevelItemMaager->FindItemByID("Level"));
    EXPECT_TRUE(timeScale.IsStop());
    EXPECT_FALSE(userData.InterruptionData);
}

TEST_F(RunSetupTest, TargetsGrowPastTheLastRow) {
    // Sets up the given stage directly and reads the target from the newest record, without
    // playing the stages between.
    const auto targetAt = [&](int stage) {
        playData.StageLevel = stage;
        logic->SetupStage(false);
        return playData.StageRecordList.back()->targetAmount;
    };
    DefineStages({1, 2, 3, 4, 5000});
    SetupRun();
    EXPECT_EQ(targetAt(4), 5000);
    // Row 4 is the last, with 5000. Stage 7 lies three stages beyond it and gets 3000 more.
    EXPECT_EQ(targetAt(7), 8000);

    DefineStages({1, 2, 3, 4, 5, 6, 7, 8, 9, 1000, 2, 3});
    RenameLevel("Challenge");
    EXPECT_EQ(targetAt(8), 9);
    EXPECT_EQ(targetAt(9), 1000);
    // In the Challenge level the rows after row 9 are factors: 1000 * 2 * 3 = 6000.
    EXPECT_EQ(targetAt(11), 6000);
    // The last factor, 3, is applied again for each of the 50 stages beyond row 11. The result is
    // too large for 64 bits, hence BigInteger.
    EXPECT_EQ(targetAt(61), 6000 * pow(BigInteger(3), 50));
}

TEST_F(RunSetupTest, SpreadsDrawsEvenlyAndRollsRareLevelsFromTheSecondStage) {
    // Only index 2 has any weight, so a roll for the rare level gives 2.
    master.Game.SpecialLotteryRate = {0, 0, 1};
    for (int stage : {0, 1}) {
        Stage(stage).FacilityUpgradeCount = 3;
        Stage(stage).NextRareFacilityCount = 1;
    }
    Recorded stages(CreateRun().OnStageStart());
    logic->Setup();
    // The play data itself is the counter, because SetupStage reads the stage from it.
    for (playData.StageLevel = 1; playData.StageLevel <= 2; ++playData.StageLevel)
        logic->SetupStage(false);

    using ::testing::FieldsAre;
    // Three draws lie 20 apart from 0 on. The first takes level 1 from the stage's rare count, and
    // the others stay at 0 because the first stage does not roll.
    EXPECT_THAT(stages[0].FacilityUpgradeInfos, ElementsAre(FieldsAre(0, 1), FieldsAre(20, 0), FieldsAre(40, 0)));
    EXPECT_THAT(stages[1].FacilityUpgradeInfos, ElementsAre(FieldsAre(0, 1), FieldsAre(20, 2), FieldsAre(40, 2)));
    // Stage 2 was given no draws, so its list is empty.
    EXPECT_THAT(stages[2].FacilityUpgradeInfos, IsEmpty());
}

TEST_F(RunSetupTest, ResumeRestoresTheRunAndRebuildsItsWorkers) {
    DefineStages({0, 0, 0, 0, 0, 0});
    master.Game.DefaultCharacterCount = 1;
    Stage(0).AddCharacterPositions = {1, 1};
    Stage(2).AddCharacterPositions = {1};
    DefineFacility("Shop");
    DefineGround("Grass");
    DefineItem("Hat");
    StartRun();
    Place(1, 2, "Shop");
    // Placing the same facility again on its tile raises it to level 2, which the resumed run must
    // restore.
    FacilityBase* shop = Place(1, 2, "Shop");
    shop->PermanentAbilityCount = 4;
    shop->AddTotalReward(70);
    logic->AddGround(1, 2, "Grass");
    // The count is tied to this facility object, so a resume has to tie it to the rebuilt one.
    logic->AddItem("Hat")->SetApplyCount(shop, 3);
    playData.Money = 123;
    playData.ResourceCount = {1, 2, 3};
    playData.TokenCount = {4, 5, 6};
    NextStage();
    NextStage();

    Recorded workers(PrepareResume().OnAddCharacter());
    Recorded items(logic->OnAddItem());
    logic->Setup();

    const auto at = [](int position) { return ::testing::Field(&AddCharacterArgs::startPosIndex, position); };
    // The current stage's own worker comes first, then the default worker at 0, then the two from
    // stage 0.
    EXPECT_THAT(workers, ElementsAre(at(1), at(0), at(1), at(1)));
    EXPECT_EQ(playData.StageLevel, 2);
    EXPECT_EQ(playData.Money, 123);
    EXPECT_THAT(playData.ResourceCount, ElementsAre(1, 2, 3));
    EXPECT_THAT(playData.TokenCount, ElementsAre(4, 5, 6));
    EXPECT_THAT(playData.StageRecordList, SizeIs(3));
    EXPECT_THAT(playData.PlayRecordData.itemList, ElementsAre("Hat"));
    // The old pointer belongs to the run before the resume, so the facility is looked up again.
    shop = Tile(1, 2)->Facility();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->CurrentLevel(), 2);
    EXPECT_EQ(shop->TotalReward, 70);
    EXPECT_EQ(shop->PermanentAbilityCount, 4);
    EXPECT_EQ(Tile(1, 2)->Ground()->ID(), "Grass");
    ASSERT_THAT(items, SizeIs(1));
    EXPECT_EQ(Context().ItemManager->FindItemByID("Hat")->FindApplyCount(shop), 3);
}

TEST_F(RunSetupTest, AResumedEndlessStageRebuildsTheRowsBelowTheLastAndItsOwn) {
    DefineStages({0, 0, 0});
    Stage(0).AddCharacterPositions = {0};
    Stage(1).AddCharacterPositions = Stage(2).AddCharacterPositions = {1};
    StartRun();
    // Ends at stage 4, two stages beyond the last row, which has index 2.
    for (int stage = 1; stage <= 4; ++stage)
        NextStage();

    Recorded workers(PrepareResume().OnAddCharacter());
    logic->Setup();
    const auto at = [](int position) { return ::testing::Field(&AddCharacterArgs::startPosIndex, position); };
    EXPECT_EQ(playData.StageLevel, 4);
    // Stage 4 uses the last row, so its worker at 1 comes first, followed by those of rows 0 and
    // 1. Stages 2 and 3 add none.
    EXPECT_THAT(workers, ElementsAre(at(1), at(0), at(1))) << "the endless stages played are not rebuilt";
}

TEST_F(RunSetupTest, ResumeKeepsExtraDrawsAndCountsThemOnce) {
    DefineFacility("Planner");
    StartRun();
    Place(0, 0, "Planner");
    playData.AddFacilityUpgradeCount = 1;
    NextStage();

    // The second pass removes the saved count, so the value has to come from rebuilding the
    // facility alone.
    for (const bool isSaved : {true, false}) {
        Recorded stages(PrepareResume().OnStageStart());
        if (!isSaved)
            userData.InterruptionData->AddFacilityUpgradeCount.reset();
        // Counts again when its facility is rebuilt, as the ability does.
        const auto ability = Context().OnAddedFacilitySubject.Subscribe([&] { ++playData.AddFacilityUpgradeCount; });
        logic->Setup();
        // The saved count already shapes this stage's draws. Without it, the count from the
        // rebuilt facility comes too late for the schedule.
        EXPECT_THAT(stages[0].FacilityUpgradeInfos, SizeIs(isSaved ? 1 : 0));
        // With a saved 1, the listener's own increment must not turn the total into 2.
        EXPECT_EQ(playData.AddFacilityUpgradeCount, 1);
    }
}

TEST_F(RunSetupTest, AResumedStageDealsWhatItWouldHaveDealtAndKeepsTheHeldCard) {
    // Twelve facilities leave enough for a second deal without the cards of the first.
    DefineFacilities("F", 12);
    StartRun();
    const auto deal = [&] {
        Recorded draws(logic->SendUpgradeFacilityInfo());
        logic->UpgradeFacility(0);
        return IDs(draws.at(0).FacilityDataList);
    };
    const auto last = deal();
    // The hold has to be set while the draw is open; placing card 0 below closes it.
    logic->SetHoldFacility(1);
    logic->ExecuteUpgradeFacility({false, 0, {0, 0}});
    NextStage();
    const auto next = deal();
    ASSERT_EQ(next.at(1), last.at(1));
    EXPECT_THAT(next, ::testing::Not(::testing::Contains(last.at(0)))) << "the last deal's other cards are left out";

    // Goes back to the save made by NextStage, before the second deal. Dealing the same cards
    // again shows that the random state and the held card were saved too.
    PrepareResume().Setup();
    EXPECT_EQ(deal(), next);
}

TEST_F(RunSetupTest, TwoResumesDealTheSameCardsAndWalkTheSameRoutes) {
    DefineFacilities("F", 12);
    master.Game.DefaultCharacterCount = 3;
    Stage(1).FacilityUpgradeCount = 4;
    StartRun();
    Place(3, 3, "F0");
    NextStage();

    // Replays the stage from the save and writes down cards, moves and the final money. Its
    // choices depend only on what was written so far, so two equal runs also choose alike.
    const auto resumeAndPlay = [&] {
        std::vector<std::string> trace;
        SubscriptionBag bag;
        bag.Add(PrepareResume().SendUpgradeFacilityInfo().Subscribe([&](const UpgradeFacilityArgs& draw) {
            trace.push_back(fmt::format("{}", fmt::join(IDs(draw.FacilityDataList), ",")));
            // Answers the draw from within its own notification. With F0 and at most three placed
            // cards on 25 tiles, at least 21 are free, so an index below 20 stays in range.
            logic->ExecuteUpgradeFacility({false, 1, draw.FacilityDataList[1]->PlaceableTileIndex[trace.size() % 20]});
        }));
        bag.Add(logic->OnUpdateCharacter().Subscribe([&](const UpdateCharacterArgs& move) {
            trace.push_back(fmt::format("{}:{},{}", move.CharacterIndex, move.EndPosition.x, move.EndPosition.y));
        }));
        logic->Setup();
        logic->StartStage();
        // Stays short of the stage's end, so no following stage mixes into the trace.
        StepSeconds(55);
        trace.push_back(playData.Money.str());
        return trace;
    };
    const auto first = resumeAndPlay();
    // Guards the comparison below, which two nearly empty traces would also pass.
    EXPECT_GT(first.size(), 50u);
    EXPECT_EQ(resumeAndPlay(), first);
}

} // namespace
} // namespace Torv::Testing
