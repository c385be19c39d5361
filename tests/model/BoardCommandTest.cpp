/*
 * Tests the commands a player gives on the board: answering a facility draw, re-drawing, holding,
 * replacing, changing speed and opening the tile panel. A draw stops time until it is answered or
 * skipped, and most tests open one before they send their commands. Answers are caught by
 * recorders subscribed beforehand, while refused commands show themselves as one logged error
 * each.
 */
#include "LogicFixture.h"

namespace Torv::Testing {
namespace {

class BoardCommandTest : public LogicFixture {
protected:
    void SetUp() override {
        // The facilities are defined before the run starts, and the tokens are set after it, so
        // they overwrite whatever the start put there.
        DefineFacilities("F", 9);
        DefineFacility("Rare").Rarity = 3;
        StartRun();
        playData.TokenCount = {5, 5, 0};
    }
};

TEST_F(BoardCommandTest, ADrawPausesUntilItIsAnswered) {
    Recorded draws(logic->SendUpgradeFacilityInfo());
    Recorded redraws(logic->SendReLotteryFacilityInfo());
    Recorded holds(logic->SendHoldFacilityResult());
    playData.FacilityFreeLottery = 1;
    // Asks for one rare card, and the first card is the rare one.
    logic->UpgradeFacility(1);
    const FacilityDeal cards = draws.at(0).FacilityDataList;
    EXPECT_TRUE(draws[0].IsFreeRelottery);
    ASSERT_EQ(cards[0]->ID, "Rare");

    // The answer for the rare card has both flags false; the one for card 2 has both true.
    logic->SetHoldFacility(0);
    logic->SetHoldFacility(2);
    using ::testing::FieldsAre;
    EXPECT_THAT(holds, ElementsAre(FieldsAre(false, false, 0), FieldsAre(true, true, 2)));

    // Three answers follow in order: the replace, which leaves the free re-draw unspent, the free
    // re-draw, and a paid one. The replace and the paid re-draw take one token each.
    logic->ExecuteReplaceFacility({{0, 0}, {1, 1}});
    logic->ExecuteReLotteryFacility(true);
    logic->ExecuteReLotteryFacility(false);
    ASSERT_THAT(redraws, SizeIs(3));
    EXPECT_TRUE(redraws[0].IsReplace && redraws[0].IsFreeRelottery) << "a replace keeps the free re-draw";
    EXPECT_TRUE(redraws[1].PrevFreeRelottery && !redraws[1].IsFreeRelottery);
    EXPECT_EQ(redraws[1].RelotteryTokenCount, 5);
    EXPECT_THAT(playData.TokenCount, ElementsAre(4, 4, 0));

    // The chosen speed is only stored while the draw holds the time at a stop, and takes effect
    // once the draw is answered.
    logic->ChangePlayMode(2);
    EXPECT_TRUE(timeScale.IsStop());
    logic->ExecuteUpgradeFacility({false, 2, {4, 1}});
    // The card held at the first draw has survived all re-draws and is the one placed, yet the
    // hold itself has ended in the last answer.
    EXPECT_EQ(Tile(4, 1)->Facility()->ID(), cards[2]->ID);
    EXPECT_FALSE(redraws[2].FacilityDataList[2]->IsHold);
    EXPECT_EQ(playData.NextRareFacilityCount, 0);
    EXPECT_EQ(timeScale.CurrentTimeScale(), 2);
    EXPECT_EQ(playData.PreviousGameSpeed, 2);
}

TEST_F(BoardCommandTest, ReplaceMergesEqualsAndOtherwiseSwaps) {
    // Levels on the two tiles before and after the replace, where 0 stands for an empty tile.
    struct Case {
        int sourceLevel, destinationLevel;
        int sourceAfter, destinationAfter;
    };
    const auto levelAt = [&](int x, int y) {
        return Tile(x, y)->Facility() ? Tile(x, y)->Facility()->CurrentLevel() : 0;
    };
    logic->UpgradeFacility(0);
    int row = 0;
    // Two facilities at level 1 merge into level 2 and leave the source empty. Unequal levels
    // swap, two at the maximum of 3 cannot merge and stay as they are, and an empty destination
    // turns the swap into a move. Each case has its own row, so earlier results do not interfere.
    for (const Case& test : {Case{1, 1, 0, 2}, Case{2, 1, 1, 2}, Case{3, 3, 3, 3}, Case{2, 0, 0, 2}}) {
        for (int i = 0; i < test.sourceLevel; ++i)
            Place(0, row, "F0");
        for (int i = 0; i < test.destinationLevel; ++i)
            Place(1, row, "F0");
        // Merging and moving must not count as development, so the level is compared around each
        // replace.
        const int development = playData.DevelopmentLevel;
        logic->ExecuteReplaceFacility({{0, row}, {1, row}});
        EXPECT_EQ(levelAt(0, row), test.sourceAfter) << row;
        EXPECT_EQ(levelAt(1, row), test.destinationAfter) << row;
        EXPECT_EQ(playData.DevelopmentLevel, development) << row;
        ++row;
    }
}

TEST_F(BoardCommandTest, ReplaceRemovesOneLayerAndRefreshesTheCards) {
    DefineFacility("Rock").IsStable = true;
    DefineGround("Grass");
    Place(2, 2, "Rock");
    logic->AddGround(2, 2, "Grass");
    Recorded draws(logic->SendUpgradeFacilityInfo());
    logic->UpgradeFacility(0);
    // Keeps a pointer to the card itself, so the list of tiles is seen to change in place after
    // the removal. The stable "Rock" blocks one of the 25 tiles at first.
    const auto card = draws.at(0).FacilityDataList.at(0);
    EXPECT_THAT(card->PlaceableTileIndex, SizeIs(24));

    // Takes away the facility and leaves the ground under it; a second command with its own marker
    // is needed for the ground.
    logic->ExecuteReplaceFacility({{2, 2}, ReplaceFacilityArgs::k_RemoveFacility});
    EXPECT_THAT(card->PlaceableTileIndex, SizeIs(25));
    EXPECT_TRUE(Tile(2, 2)->Ground());
    logic->ExecuteReplaceFacility({{2, 2}, ReplaceFacilityArgs::k_RemoveGround});
    EXPECT_FALSE(Tile(2, 2)->Ground());
}

TEST_F(BoardCommandTest, CommandsOutOfRangeAreLoggedAndChangeNothing) {
    Place(0, 0, "F0");
    // Leaves a draw open with two rare cards promised. The count of 2 and the stopped time at the
    // end show that none of the commands closed or used it.
    logic->UpgradeFacility(2);
    const std::vector<std::function<void()>> commands{[&] { logic->SetHoldFacility(-1); },
                                                      [&] { logic->ExecuteReplaceFacility({{0, 0}, {0, 5}}); },
                                                      [&] { logic->ExecuteReplaceFacility({{0, 0}, {0, 0}}); },
                                                      [&] { logic->ExecuteReplaceFacilityCapsule({{-1, -1}, {0, 0}}); },
                                                      [&] { logic->AddFacility({"F1", {-1, 0}}); },
                                                      [&] { logic->AddGround({"Grass", {0, 9}}); },
                                                      [&] { logic->UpdateTileInfoPanel({9, 9}); },
                                                      [&] { logic->ChangePlayMode(4); },
                                                      [&] { logic->ExecuteBuyItem(0); },
                                                      [&] { logic->ExecuteReLotteryShop(); }};
    for (const auto& command : commands) {
        // A new capture per command ties exactly one error to each of them, so a silent one cannot
        // hide behind another that logs twice.
        const LogCapture log;
        command();
        EXPECT_THAT(log.Errors(), SizeIs(1));
    }
    EXPECT_THAT(playData.TokenCount, ElementsAre(5, 5, 0));
    EXPECT_THAT(GameLogicUtility::GetAllFacility(Context()), SizeIs(1));
    EXPECT_EQ(playData.NextRareFacilityCount, 2);
    EXPECT_TRUE(timeScale.IsStop());
}

TEST_F(BoardCommandTest, RefusedDrawCommandsStillAnswerOrCloseTheDraw) {
    DefineFacility("Rock").IsStable = true;
    Place(0, 0, "F0");
    Place(2, 2, "Rock");
    Recorded redraws(logic->SendReLotteryFacilityInfo());
    Recorded capsules(logic->SendReplaceFacilityCapsuleInfo());
    logic->UpgradeFacility(0);
    {
        const LogCapture log;
        // Refused because row 5 is off the board. The draw screen still gets an answer marked as
        // refused, while the capsule command below, with equal tiles, sends none.
        logic->ExecuteReplaceFacility({{0, 0}, {0, 5}});
        logic->ExecuteReplaceFacilityCapsule({{0, 0}, {0, 0}});
        EXPECT_THAT(log.Errors(), SizeIs(2));
    }
    ASSERT_THAT(redraws, SizeIs(1)) << "the draw screen waits for its cards";
    EXPECT_TRUE(redraws[0].IsReplace && redraws[0].IsRefused);
    EXPECT_THAT(capsules, IsEmpty()) << "no capsule waits for them";
    EXPECT_THAT(playData.TokenCount, ElementsAre(5, 5, 0));
    EXPECT_EQ(Tile(0, 0)->Facility()->ID(), "F0");
    logic->ExecuteUpgradeFacility({.IsSkip = true});

    // Recorded only after the explicit skip above, so the four entries come from the bad answers
    // alone.
    Recorded<Unit> skips(Context().OnFacilitySkipSubject);
    // Card indexes just beyond both ends of the three cards, then a tile off the board, then the
    // tile held by the stable "Rock".
    const SelectedUpgradeFacilityArgs answers[] = {
        {false, 3, {1, 1}}, {false, -1, {1, 1}}, {false, 0, {5, 1}}, {false, 0, {2, 2}}};
    for (const auto& answer : answers) {
        logic->UpgradeFacility(2);
        ASSERT_TRUE(timeScale.IsStop());
        const LogCapture log;
        // A bad answer closes the draw like a skip: time runs again and the promised rare cards
        // are dropped, but nothing is placed.
        logic->ExecuteUpgradeFacility(answer);
        EXPECT_THAT(log.Errors(), SizeIs(1));
        EXPECT_FALSE(timeScale.IsStop()) << "the draw's pause stays";
        EXPECT_EQ(playData.NextRareFacilityCount, 0);
    }
    EXPECT_THAT(skips, SizeIs(4));
    EXPECT_THAT(GameLogicUtility::GetAllFacility(Context()), SizeIs(2)) << "nothing was placed";
    EXPECT_EQ(Tile(2, 2)->Facility()->ID(), "Rock");
}

TEST_F(BoardCommandTest, TileInfoRefreshesEachSecondWhileTheGameRuns) {
    Place(1, 1, "F0");
    Recorded updates(logic->OnUpdateTileInfoPanel());
    logic->UpdateTileInfoPanel({1, 1});
    // Two full seconds have passed, so there are two updates; the half second adds none.
    StepSeconds(2.5f);
    EXPECT_THAT(updates, SizeIs(2));
    logic->ChangePlayMode(3);
    StepSeconds(1);
    EXPECT_THAT(updates, SizeIs(6)) << "the seconds are game seconds";
    logic->ChangePlayMode(0);
    // Forgets the earlier updates, so whatever is recorded from here on would break the final
    // check.
    updates.clear();

    timeScale.AddTimeScale(0);
    StepSeconds(2);
    // The pause ends and the panel moves to the empty tile with no frame in between, so the first
    // facility gets no chance to update.
    timeScale.RemoveCurrentTimeScale();
    logic->UpdateTileInfoPanel({0, 0});
    StepSeconds(2);
    logic->UpdateTileInfoPanel({1, 1});
    // Opening and skipping a draw lets time run again, but the panel opened just before it stays
    // silent during the two seconds that follow.
    logic->UpgradeFacility(0);
    logic->ExecuteUpgradeFacility({.IsSkip = true});
    StepSeconds(2);
    EXPECT_THAT(updates, IsEmpty()) << "a pause, an empty tile and a draw each stop it";
}

} // namespace
} // namespace Torv::Testing
