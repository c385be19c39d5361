/*
 * Checks items that act on the board: those that place, copy or count facilities, pay for visits,
 * work by themselves or change the abilities of facilities. Each test holds an item, changes tiles
 * or fires the stage events by hand, and reads the result from the play data or the facility.
 * Order matters, since several tests place a facility before the item is held to show that it
 * reaches what already stands.
 */
#include "ItemBench.h"

namespace Torv::App::InGame::Model {
namespace {

class BoardItem : public ItemFixture {
protected:
    std::size_t Count(const std::string& id) { return GameLogicUtility::FindFacilitysByID(context, id).size(); }
};

// One level for every two A: the counts 1, 2, 3, 4 give 0, 1, 1, 2, and the B adds nothing.
// Removing one leaves three and drops the level to 1. The three reports match the three changes of
// level, not the five changes to the board.
TEST_F(BoardItem, DevelopmentFollowsTheCountAtOnce) {
    Hold(Item_FacilityCountDevelopmentLevelUp, {"2"}, {"A"});
    Place(0, 1, "B");
    for (int x = 0; x < 4; ++x) {
        Place(x, 0, "A");
        EXPECT_EQ(playData.DevelopmentLevel, (x + 1) / 2);
    }
    Tile(0, 0).RemoveFacility(false);
    EXPECT_EQ(playData.DevelopmentLevel, 1);
    EXPECT_EQ(reports.size(), 3u);
}

TEST_F(BoardItem, GenerationBeginsInTheCentreAndEndsAfterTenStages) {
    Hold(Item_GenerateFacility, {}, {"A"});
    stageStart.OnNext();
    EXPECT_NE(Tile(2, 2).Facility(), nullptr);
    // With the start above this makes twelve stage starts, of which only ten may place an A.
    for (playData.StageLevel = 1; playData.StageLevel < 12; ++playData.StageLevel)
        stageStart.OnNext();
    EXPECT_EQ(Count("A"), 10u);
}

// On a full board the item is kept for a later stage end. Once (4, 4) is free, it copies B with
// 300 rather than C, whose 900 is higher but which is on the ignore list, and is then used up.
TEST_F(BoardItem, ThePrinterWaitsForRoomAndCopiesTheBestThatItMay) {
    master.FacilityGroup.PrinterIgnoreFacilityGroup = {"C"};
    for (LandTile* tile : context.Tiles)
        tile->AddFacility("A", false);
    Place(0, 0, "B").AddTotalReward(300);
    Place(1, 0, "C").AddTotalReward(900);
    Hold(Item_Printer);
    stageEnd.OnNext();
    EXPECT_FALSE(HoldsNothing());

    Tile(4, 4).RemoveFacility(false);
    stageEnd.OnNext();
    EXPECT_EQ(Count("B"), 2u);
    EXPECT_TRUE(HoldsNothing());
}

TEST_F(BoardItem, OnlyBlankTilesPayForAVisit) {
    Place(0, 0, "A");
    // Keeps A from working, so the money can only come from the item.
    Tile(0, 0).IsProhibitedWork = true;
    Hold(Item_BlankTileIn, {"3"});
    const auto worker = std::make_shared<CharacterBase>();
    Tile(0, 0).CharacterIn(worker.get());
    Tile(1, 0).CharacterIn(worker.get());
    EXPECT_EQ(playData.Money, 3);
}

TEST_F(BoardItem, TheAutomaticWorkerWorksDuringStagesWhileHeld) {
    ItemBase& item = Hold(Item_AutoWorkAbility, {"50"}, {}, None, AbilityTargetType::FacilityAll);
    Place(0, 0, "A");
    stageStart.OnNext();
    // Nothing is paid after 1.8, and the first 10 has come by 2.6.
    Wait(1.8f);
    EXPECT_EQ(playData.Money, 0);
    Wait(0.8f);
    EXPECT_EQ(playData.Money, 10);

    // The final sum covers two silent spans: the wait between stages, and the wait after the item
    // is removed 1 into the next stage, before a payment was due.
    stageEnd.OnNext();
    Wait(5);
    stageStart.OnNext();
    Wait(1);
    context.ItemManager->RemoveItem(&item);
    Wait(5);
    EXPECT_EQ(playData.Money, 10);
}

TEST_F(BoardItem, AbilitiesAreAddedOnceAndOnlyAtTheListedLevels) {
    const std::string bonus = Define(Passive, {"5"}, {}, WorkRewordUp, AbilityTargetType::SelfFacility);
    FacilityBase& facility = Place(0, 0, "A");
    // Both copies carry the same bonus of 5, so 105 rather than 110 shows that it was added once.
    for (int copy = 0; copy < 2; ++copy)
        Hold(Item_AbilityAddAbility, {"1", "2"}, {bonus}, None, AbilityTargetType::None, {"A"});
    EXPECT_EQ(Percent(facility), 105);
    EXPECT_EQ(Percent(Place(1, 0, "B")), 100);
    EXPECT_EQ(Tile(0, 0).FacilityPlaceTest("A").WorkReward, 15);
    // Placing A on itself raises its level: level 2 is listed and keeps the bonus, level 3 is not
    // and loses it.
    EXPECT_EQ(Percent(Place(0, 0, "A")), 105);
    EXPECT_EQ(Percent(Place(0, 0, "A")), 100);
}

TEST_F(BoardItem, AbilitiesAddedToAPreviewDoNotAct) {
    Hold(Item_AbilityAddAbility, {"1"}, {Define(Item_DevelopmentLevelUp, {"3"})}, None, AbilityTargetType::None, {"A"});
    Tile(0, 0).FacilityPlaceTest("A");
    EXPECT_EQ(playData.DevelopmentLevel, 0);
    Place(0, 0, "A");
    EXPECT_EQ(playData.DevelopmentLevel, 3);
}

// The flaw alone would give 95. The second placement is a level up, which must not bring it back.
TEST_F(BoardItem, ARemovedAbilityStaysOffThroughLevelUps) {
    const std::string flaw = Define(Passive, {"-5"}, {}, WorkRewordUp, AbilityTargetType::SelfFacility);
    DefineFacility("Flawed", {flaw});
    FacilityBase& facility = Place(0, 0, "Flawed");
    Hold(Item_AbilityRemoveAbility, {}, {flaw}, None, AbilityTargetType::None, {"Flawed"});
    EXPECT_EQ(Percent(facility), 100);
    EXPECT_EQ(Percent(Place(0, 0, "Flawed")), 100);
}

TEST_F(BoardItem, ATypeValueIsAppliedOnceAndOutlastsTheItem) {
    ItemBase& item = Hold(Item_FacilityTypeValue, {"2"}, {"B"}, None, AbilityTargetType::FacilityAll);
    const FacilityBase& facility = Place(0, 0, "A");
    // Moves the facility to another tile. The value must stay 2 and not become 4, and the
    // reference above is still read afterwards, so the move has to keep the same object.
    Tile(1, 0).ReplaceFacility(Tile(0, 0).PreReplaceRemove());
    context.ItemManager->RemoveItem(&item);
    EXPECT_EQ(facility.AbilityTypeValue.Value(), 2);
    EXPECT_THAT(facility.AbilityTypeTargetValues, ElementsAre("B"));
}

} // namespace
} // namespace Torv::App::InGame::Model
