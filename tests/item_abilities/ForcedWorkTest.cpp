/*
 * Exercises facility abilities that force other facilities to finish their work, and one that
 * promises a rare card. A test builds the board, raises completions, spending or removals by hand,
 * and then compares a drawn map of payouts with the expected one. Forced work waits in queues, so
 * the map is right only after frames have been stepped, which Settle does before it draws.
 */
#include "ItemBench.h"

namespace Torv::App::InGame::Model {
namespace {

/// A board full of "A", during a stage, with the facility under test in the centre.
class ForcedWork : public ItemFixture {
protected:
    FacilityBase& Build(AbilityType type, Texts values, Texts names = {}, Texts targets = {}) {
        DefineFacility("Own", {Define(type, values, names, None, AbilityTargetType::None, targets)});
        for (LandTile* tile : context.Tiles)
            tile->AddFacility("A", false);
        // The stage starts before "Own" exists, so the facility under test joins a running stage
        // and overwrites the "A" in the centre.
        stageStart.OnNext();
        return Place(2, 2, "Own");
    }

    /// Lets the queues run dry, then draws the board, row by row, as the number of payouts on each tile.
    std::string Settle() {
        Wait(3);
        std::string picture;
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 5; ++x)
                picture += Tile(x, y).Facility() ? std::to_string(Payouts(*Tile(x, y).Facility())) : "-";
            // The character for (x, y) sits at y * 6 + x, as long as no tile reaches ten payouts:
            // in "00000 00100 ..." the 1 belongs to (2, 1).
            picture += y < 4 ? " " : "";
        }
        return picture;
    }

    std::vector<int> ShownCounts() const {
        std::vector<int> counts;
        for (const auto& mark : marks)
            if (mark.Type == UseFacilityAbilityType::Countdown)
                counts.push_back(mark.Value);
        return counts;
    }
};

TEST_F(ForcedWork, ABoostDoublesTheCostAndTheForcedEnds) {
    Build(OtherFacilityWorkCompleted_Resource, {"2", "3"}, {"Energy", "A"});
    Tile(2, 2).IsResourceBoost = true;
    // The boost turns the cost of 2 into 4, so 7 Energy covers the first completion and the 3 left
    // cannot cover the second. Three targets with two ends each at 10 pay 60.
    Gain(ResourceType::Energy, 7);
    Complete(2, 2);
    Complete(2, 2);
    EXPECT_EQ(std::ranges::count(Settle(), '2'), 3);
    EXPECT_EQ(playData.Money, 60);
    EXPECT_EQ(playData.ResourceCount[0], 3);
}

TEST_F(ForcedWork, ThePartsModeIsUsedUpByItsFirstPaidUse) {
    // A cost of 5, two targets, three ends each. With 4 Parts the completion does nothing and the
    // facility stays; the fifth unit lets it pay and vanish.
    Build(OtherFacilityWorkCompleted_Parts, {"5", "2", "3"});
    Gain(ResourceType::Parts, 4);
    Complete(2, 2);
    ASSERT_NE(Tile(2, 2).Facility(), nullptr);
    Gain(ResourceType::Parts, 1);
    Complete(2, 2);
    EXPECT_EQ(Tile(2, 2).Facility(), nullptr);
    EXPECT_EQ(std::ranges::count(Settle(), '3'), 2);
}

TEST_F(ForcedWork, ThePartsModeSparesAFacilityThatReplacedItDuringTheSpend) {
    Build(OtherFacilityWorkCompleted_Parts, {"1", "1", "1"});
    // Swaps in "B" in the middle of the payment, so a removal afterwards that looked only at the
    // tile would take the wrong facility.
    context.OnUseResourceSubject.Subscribe([this] { Place(2, 2, "B"); }).AddTo(bag);
    Gain(ResourceType::Parts, 1);
    Complete(2, 2);
    EXPECT_NE(Tile(2, 2).Facility(), nullptr);
}

TEST_F(ForcedWork, UnitsUsedCountDownThroughALevelUp) {
    Build(OtherFacilityWorkCompleted_UseResourceCount, {"10"}, {"Food"});
    Use(ResourceType::Parts, 99);
    Use(ResourceType::Food, 4);
    // Placing the same id raises the level, and the count must survive it: 10 - 4 leaves 6, then
    // 2, then -2, after which it starts again from 10 and not from 8. The 99 Parts do not count.
    Place(2, 2, "Own");
    Use(ResourceType::Food, 4);
    Use(ResourceType::Food, 4);
    EXPECT_EQ(Settle(), "00000 00100 01010 00100 00000");
    EXPECT_THAT(ShownCounts(), ElementsAre(6, 2, -2, 10, 10));
}

TEST_F(ForcedWork, EarningsBelowForceTheFacilityAbove) {
    Build(OtherFacilityWorkCompleted_TotalRewardCount, {"100"});
    // The 500 is earned on the left and is ignored; 60 + 40 below reaches 100 exactly and forces
    // (2, 1) once.
    Complete(1, 2, 500);
    Complete(2, 3, 60);
    Complete(2, 3, 40);
    EXPECT_EQ(Settle(), "00000 00100 00000 00000 00000");
}

TEST_F(ForcedWork, ARemovalForcesTheEightAround) {
    Build(OtherFacilityWorkCompleted_Destory, {"2"});
    Tile(2, 2).RemoveFacility(false);
    EXPECT_EQ(Settle(), "00000 02220 02-20 02220 00000");
}

TEST_F(ForcedWork, AnEnhancementForcesTheFacilityItself) {
    FacilityBase& own = Build(OtherFacilityWorkCompleted_EnhanceFacility, {});
    Tile(2, 2).OnEnhanceFacilitySubject().OnNext(&own);
    EXPECT_EQ(Settle(), "00000 00000 00100 00000 00000");
}

TEST_F(ForcedWork, ListedRemovalsInTheRowRollWithTheTilesLuck) {
    Build(OtherFacilityWorkCompleted_Grass, {"20"}, {"A"}, {"B"});
    Tile(2, 2).AddLuck = 10;
    Place(0, 0, "B");
    Place(4, 2, "C");
    // Luck lifts the chance from 20 to 30, so 29 passes and 30 fails. The last two would pass with
    // a roll of 0, but "C" is not listed and (2, 4) is in another row. The single hit goes to the
    // "B" at (0, 0).
    for (const auto& [x, y, roll] : {std::tuple{0, 2, 29}, {1, 2, 30}, {4, 2, 0}, {2, 4, 0}}) {
        NextRoll(roll);
        Tile(x, y).RemoveFacility(false);
    }
    EXPECT_EQ(Settle(), "10000 00000 --00- 00000 00-00");
}

TEST_F(ForcedWork, ARareCardComesOfARemovalButNotOfAnOverwrite) {
    Build(NextRareFacility, {});
    Place(2, 2, "B");
    Place(2, 2, "Own");
    Tile(2, 2).RemoveFacility(false);
    EXPECT_EQ(playData.NextRareFacilityCount, 1);
}

} // namespace
} // namespace Torv::App::InGame::Model
