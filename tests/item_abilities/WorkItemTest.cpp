/*
 * Checks items that react to completed work, to the facilities on the board, or to counted events
 * such as removals and spending. Completions and events are published directly; the tests then
 * compare the countdown reports, the money, or the percentage a facility would earn. Tests with
 * several cases create a bench per case, so counters and boosts never leak from one case into the
 * next.
 */
#include "ItemBench.h"

namespace Torv::App::InGame::Model {
namespace {

using WorkItem = ItemFixture;

TEST_F(WorkItem, PaysEveryThirdCompletion) {
    const ItemBase& item = Hold(Item_WorkCompleteCount, {"5", "3"});
    Hold(Item_WorkCompleteCount, {"100", "1"});
    // The first item shows 2 and 1, pays 5 on the third completion and shows 3 again at once,
    // without a 0. The second pays 100 each time and shows no countdown, so the total is 5 + 400.
    // Empty tiles count too.
    for (int x = 0; x < 4; ++x)
        Complete(x, 0);
    EXPECT_THAT(Countdowns(), ElementsAre(2, 1, 3, 2));
    EXPECT_EQ(playData.Money, 405);
    EXPECT_THAT(item.StatusCommonText, HasSubstr(" : 1)"));
}

TEST_F(WorkItem, TheIDModesSkipOtherFacilitiesAndOneJustRemoved) {
    Place(0, 0, "A");
    Place(1, 0, "B");
    Place(2, 0, "A");
    // Empties the tile while its completion is being announced, so an item that looks up the
    // facility's ID must cope with finding none. Only (0, 0) pays, 1 + 10.
    Tile(2, 0).OnWorkCompleted().Subscribe([this] { Tile(2, 0).RemoveFacility(false); }).AddTo(bag);
    Hold(Item_WorkCompleteCountByID, {"1", "1"}, {"A"});
    Hold(Item_WorkCompleteRateByID, {"10", "100"}, {"A"});
    for (int x = 0; x < 3; ++x)
        Complete(x, 0);
    EXPECT_EQ(playData.Money, 11);
}

TEST(ChanceItem, ActsOnlyBelowItsChance) {
    using enum AbilityType;
    struct Case {
        AbilityType type;
        Texts values;
        // Reads from the bench's state whether the item has acted so far.
        bool (*acted)(ItemBench&);
    };
    const Case cases[] = {
        {Item_WorkCompleteRate, {"5", "30"}, [](ItemBench& b) { return b.playData.Money == 5; }},
        {Item_WorkCompleteFacilityLevelUpRate,
         {"30"},
         [](ItemBench& b) { return b.Tile(0, 0).Facility()->CurrentLevel() == 2; }},
        {Item_RemoveRate, {"30"}, [](ItemBench& b) { return b.HoldsNothing(); }},
    };
    for (const auto& [type, values, acted] : cases) {
        ItemBench bench;
        bench.Place(0, 0, "A");
        bench.Hold(type, values);
        // The failing roll has to come first, because money, levels and removals stay once the
        // item has acted. A chance of 30 covers the rolls 0 to 29.
        for (const int roll : {30, 29}) {
            bench.NextRoll(roll);
            bench.Complete(0, 0);
            EXPECT_EQ(acted(bench), roll == 29) << EnumName(type);
        }
    }
}

TEST_F(WorkItem, TheFirstCountShowsDuringAPauseButNotForARemovedItem) {
    // Stops game time, so a first count that waited on scaled time would not appear.
    timeScale.AddTimeScale(0);
    Hold(Item_WorkCompleteCount, {"5", "3"});
    // Removed before its count is due, so no 8 may follow the 3. The remaining count appears
    // between 0.9 and 1.2 seconds after the start.
    context.ItemManager->RemoveItem(&Hold(Item_WorkCompleteCount, {"5", "8"}));
    Wait(0.9f);
    EXPECT_THAT(Countdowns(), IsEmpty());
    Wait(0.3f);
    EXPECT_THAT(Countdowns(), ElementsAre(3));
}

TEST(CountdownItem, ForcesItsTargetsAndDropsTheOvershoot) {
    struct Case {
        AbilityType type;
        Texts values;
        std::vector<int> countdowns;
    };
    // The first case counts earnings: 1000 - 400 - 1 - 700 ends at -101 and restarts at 1000, not
    // at 899. The second counts completions worth at least 400, so the reward of 1 is skipped and
    // 400 itself counts.
    for (const Case& c : {Case{AbilityType::Item_FacilityWorkCompleted, {"1000"}, {600, 599, -101, 1000}},
                          Case{AbilityType::Item_FacilityWorkCompleted_RewardCount, {"2", "400"}, {1, 0, 2}}}) {
        ItemBench bench;
        bench.Place(0, 0, "A");
        const FacilityBase& target = bench.Place(1, 0, "B");
        bench.Hold(c.type, c.values, {"A"}, AbilityEffectType::None, AbilityTargetType::None, {"B"});
        bench.stageStart.OnNext();
        for (const int reward : {400, 1, 700})
            bench.Complete(0, 0, reward);
        EXPECT_EQ(bench.Countdowns(), c.countdowns);
        // The forced payout is queued, so the target's record changes only after some frames.
        bench.Wait(2);
        EXPECT_EQ(bench.Payouts(target), 1);
    }
}

TEST(MixItem, ValuesFollowTheBoard) {
    using enum AbilityType;
    struct Case {
        AbilityType type;
        Texts values;
        /// The top row, and each of its facilities' reward in percent. A lower-case letter is at its maximum level.
        std::string row;
        std::vector<int> percents;
    };
    // In "BAABA" three "A" beat two "B", and 1.1 cubed is 1.331, which pays 134 on 100 after
    // rounding up. In "BAAB" the tie goes to "B", the first in the row, and 2 squared gives 400.
    // In "aBc" two facilities at the maximum level are enough, and the "B" profits as well.
    const Case cases[] = {
        {Item_FacilityCount_Same, {"110", "3"}, "BAABA", {100, 134, 134, 100, 134}},
        {Item_FacilityCount_Same, {"110", "4"}, "AAA", {100, 100, 100}},
        {Item_FacilityCount_Same, {"200", "2"}, "BAAB", {400, 100, 100, 400}},
        {Item_FacilityCount_Diff, {"150"}, "AB", {150, 150}},
        {Item_FacilityCount_Diff, {"150"}, "ABA", {100, 100, 100}},
        {Item_FacilityCount_NotDiff, {"150"}, "AB", {100, 100}},
        {Item_FacilityCount_NotDiff, {"150"}, "ABA", {150, 150, 150}},
        {Item_FacilityCount_Levelup, {"150", "2"}, "aB", {100, 100}},
        {Item_FacilityCount_Levelup, {"150", "2"}, "aBc", {150, 150, 150}},
        {Item_CornerRewardUp, {"150"}, "AAAAA", {150, 100, 100, 100, 150}},
    };
    for (const Case& c : cases) {
        ItemBench bench;
        bench.HoldMultiplier(c.type, c.values);
        // A lower-case letter is placed three times to reach level 3. The item is held before the
        // board fills, so its value has to be worked out again as facilities arrive.
        for (int x = 0; x < std::ssize(c.row); ++x)
            for (int level = 0; level < (std::islower(c.row[x]) ? 3 : 1); ++level)
                bench.Place(x, 0, std::string(1, static_cast<char>(std::toupper(c.row[x]))));
        for (int x = 0; x < std::ssize(c.row); ++x)
            EXPECT_EQ(bench.Percent(*bench.Tile(x, 0).Facility()), c.percents[x]) << EnumName(c.type) << c.row << x;
    }
}

TEST_F(WorkItem, TheCompoundedValueSaturates) {
    const ItemBase& item = HoldMultiplier(Item_FacilityCount_Same, {"100000", "1"});
    EXPECT_THAT(item.StatusCommonText, HasSubstr(":0)"));
    // With 25 equal facilities the factor of 1000 is applied 25 times, far beyond an int, and the
    // reward must stop at the maximum instead of wrapping.
    for (LandTile* tile : context.Tiles)
        tile->AddFacility("A", false);
    EXPECT_THAT(item.StatusCommonText, HasSubstr("(Now:25)"));
    EXPECT_EQ(Percent(*Tile(0, 0).Facility()), std::numeric_limits<int>::max());
}

TEST(StepItem, RisesEverySecondEvent) {
    using enum AbilityType;
    // Members of the context are passed as pointers, so one loop body can raise each kind of event
    // on a new bench.
    for (const auto& [type, event] :
         {std::pair{Item_EveryCountRewardUp_RemoveFacility, &GameLogicContext::OnRemoveFacilitySubject},
          {Item_EveryCountRewardUp_UseCapsule, &GameLogicContext::OnUseCapsuleSubject},
          {Item_EveryCountRewardUp_FacilitySkip, &GameLogicContext::OnFacilitySkipSubject}}) {
        ItemBench bench;
        const ItemBase& item = bench.HoldMultiplier(type, {"30", "2"});
        EXPECT_THAT(item.StatusCommonText, HasSubstr(":×1)"));
        // The second event shows 0, adds the step of 30 and restarts at 2; the third leaves 1.
        for (int i = 0; i < 3; ++i)
            (bench.context.*event).OnNext();
        EXPECT_THAT(bench.Countdowns(), ElementsAre(1, 0, 2, 1));
        EXPECT_THAT(item.StatusCommonText, HasSubstr("(Now:×1.3)"));
        EXPECT_EQ(bench.Percent(bench.Place(0, 0, "A")), 130);
    }
}

TEST_F(WorkItem, StepsByResourceStartFromThePartsUsedSoFar) {
    Use(ResourceType::Parts, 12);
    Use(ResourceType::Food, 50);
    HoldMultiplier(Item_EveryCountRewardUp_UseResource, {"10", "5"}, {"Food"});
    FacilityBase& facility = Place(0, 0, "A");
    // The starting value comes from the 12 Parts, two full steps of 5 at 10 each; the 50 Food
    // would have given ten steps.
    EXPECT_EQ(Percent(facility), 120);
    Use(ResourceType::Parts, 9);
    // Three units were missing to the next step, so four Food, counted one by one, show 2, 1, 0,
    // the restart at 5 and then 4. The 9 Parts no longer matter.
    Use(ResourceType::Food, 4);
    EXPECT_THAT(Countdowns(), ElementsAre(2, 1, 0, 5, 4));
    EXPECT_EQ(Percent(facility), 130);
}

TEST_F(WorkItem, StepsByTokenFollowTheStock) {
    const ItemBase& item = HoldMultiplier(Item_EveryCountRewardUp_Token, {"50", "3"}, {"ShopMoney"});
    TokenUtility::AddToken(TokenType::ShopMoney, 6, context, true);
    EXPECT_THAT(item.StatusCommonText, HasSubstr(":×2)"));
    // A step is lost again when the stock falls: 6 tokens are two steps of 3, 5 tokens only one.
    TokenUtility::UseToken(TokenType::ShopMoney, context, false);
    EXPECT_EQ(Percent(Place(0, 0, "A")), 150);
}

} // namespace
} // namespace Torv::App::InGame::Model
