/*
 * Checks items that act when a stage is about to start, starts or ends, by publishing those
 * moments directly and reading the reports, the player's stocks and the facilities' rewards.
 * Publishing the same moment several times stands for several stages, which shows what an item
 * carries over, caps or does only once.
 */
#include "ItemBench.h"
#include "support/LogCapture.h"

namespace Torv::App::InGame::Model {
namespace {

using StageItem = ItemFixture;

TEST_F(StageItem, APayoutNamesItsItemAndTheMoneyAfterIt) {
    playData.Money = 5;
    // Takes index 0 and stays silent at the start, so the paying item must report index 1. Money
    // goes from 5 to 12.
    Hold(Item_Printer);
    const ItemBase& item = Hold(Item_StageStart, {"7"});
    stageStart.OnNext();

    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].ItemID, item.ID());
    EXPECT_EQ(reports[0].ItemIndex, 1);
    EXPECT_EQ(reports[0].AfterMoney, 12);
    EXPECT_THAT(Reported(UseItemAbilityType::GetCoin), ElementsAre(7));
}

TEST_F(StageItem, ARandomResourceIsDrawnAtEachStart) {
    using enum UseItemAbilityType;
    Hold(Item_StageStart, {"2"}, {}, Item_RandomResource);
    // The rolls sit on both sides of each limit: up to 14 gives Parts, 15 to 54 Energy, from 55
    // Food. Two units per draw and two Energy draws make the 4 in the first count.
    for (const auto& [roll, kind] :
         {std::pair{14, GetPartsResource}, {15, GetEnergyResource}, {54, GetEnergyResource}, {55, GetFoodResource}}) {
        NextRoll(roll);
        stageStart.OnNext();
        EXPECT_EQ(reports.back().Type, kind) << roll;
    }
    EXPECT_THAT(playData.ResourceCount, ElementsAre(4, 2, 2));
}

TEST_F(StageItem, AnItemAbilityOnAFacilityOnlyComplains) {
    DefineFacility("Odd", {Define(Item_StageStart, {"7"})});
    Place(0, 0, "Odd");
    const LogCapture log;
    stageStart.OnNext();
    EXPECT_THAT(log.Errors(), ElementsAre("アイテム専用のアビリティがアイテム以外につけられています"));
    EXPECT_EQ(playData.Money, 0);
}

TEST_F(StageItem, LevelUpsAreCountedUntilNothingCanRise) {
    const FacilityBase& facility = Place(1, 1, "A");
    const ItemBase& item = Hold(Item_StageStartLevelup, {"100"});
    // The only facility climbs from level 1 to 3 in two stages; the other two starts find nothing
    // to raise and must neither report nor add to the use count.
    for (int stage = 0; stage < 4; ++stage)
        stageStart.OnNext();
    EXPECT_EQ(facility.CurrentLevel(), 3);
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_THAT(item.StatusCommonText, testing::StartsWith("<color=#" + Palette::ToHex(PaletteEntry::Blue) + ">("));
    EXPECT_THAT(item.StatusCommonText, testing::EndsWith("(Used : 2)</color>"));
}

TEST_F(StageItem, InterestIsTruncatedAndCapped) {
    Hold(Item_ShopCoinInterest, {"10", "3"});
    Hold(Item_ShopCoinInterest, {"0", "3"});
    // A tenth of the stock is paid, truncated and capped at 3: 9 gives nothing and no report, 25
    // gives 2, 50 gives 3 and not 5. With 0 as its first value the second item stays silent.
    for (const int held : {9, 25, 50}) {
        playData.TokenCount[2] = held;
        stageStart.OnNext();
    }
    EXPECT_THAT(Reported(UseItemAbilityType::GetToken3), ElementsAre(2, 3));
    EXPECT_EQ(playData.TokenCount[2], 53);
}

TEST_F(StageItem, ATicketPaysOnceBelowItsUpperBound) {
    Hold(Item_LotteryTicket, {"10", "20"});
    // The highest roll lands just below the upper bound, so the range of 10 to 20 pays 19. The
    // first stage end also uses up the ticket, so the second adds nothing.
    NextRoll(99);
    stageEnd.OnNext();
    stageEnd.OnNext();
    EXPECT_EQ(playData.Money, 19);
    EXPECT_TRUE(HoldsNothing());
}

TEST(RoundItem, StrengthensTheFacilityThatStoodOut) {
    using enum AbilityType;
    for (const auto& [type, winner] : {std::pair{Item_EveryRoundParameterUp_UseResource, 0},
                                       {Item_EveryRoundParameterUp_WorkCount, 2},
                                       {Item_EveryRoundParameterUp_GetCoin, 1}}) {
        SCOPED_TRACE(EnumName(type));
        ItemBench bench;
        const std::array facilities{&bench.Place(0, 0, "A"), &bench.Place(1, 0, "A"), &bench.Place(2, 0, "A")};
        bench.HoldMultiplier(type, {"10"}, {"Food"});
        // Nobody has worked yet, so there is no winner. The count of two marks further down also
        // proves that this end strengthened nothing.
        bench.stageEnd.OnNext();
        EXPECT_THAT(bench.reports, IsEmpty());

        // Only the named resource counts, here the third number: facility 0 wins with 3 Food
        // against 1, although facility 1 used 9 of another kind.
        facilities[0]->StageRecord->useResources = {0, 0, 3};
        facilities[1]->StageRecord->useResources = {9, 0, 1};
        facilities[1]->AddTotalReward(50);
        facilities[2]->AddTotalReward(100);
        facilities[2]->AddTotalReward(100);
        // Two ends add 10 each to the winner's 100, giving 120 and not a compounded 121.
        bench.stageEnd.OnNext();
        bench.stageEnd.OnNext();
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(bench.Percent(*facilities[x]), x == winner ? 120 : 100);
        ASSERT_EQ(bench.marks.size(), 2u);
        EXPECT_EQ(bench.marks[0].TileIndex.x, winner);
    }
}

TEST_F(StageItem, TheLevelItemTakesAllMoneyFromTheSecondStageOn) {
    playData.Money = 500;
    FacilityBase& user = Place(0, 0, "A");
    HoldMultiplier(Item_UniqueAbility1, {});
    // At stage level 0 the money is left alone; from level 1 on all of it goes, reported as a
    // negative payout.
    stagePreStart.OnNext();
    EXPECT_EQ(playData.Money, 500);
    playData.StageLevel = 1;
    stagePreStart.OnNext();
    EXPECT_EQ(playData.Money, 0);
    EXPECT_THAT(Reported(UseItemAbilityType::GetCoin_LevelItem), ElementsAre(-500));
    EXPECT_EQ(Percent(user), 100);
}

TEST_F(StageItem, TheTownGivesSingleResources) {
    master.DevelopmentLevel.SetData({{playData.TownID, 1, "", Define(Dev_ResourceTown, {"3"})}});
    Hold(Item_DevelopmentLevelUp, {"1"});
    // Fixes only the first of three single draws, to Parts. The other two are free, so the test
    // checks the sum and not the kinds.
    NextRoll(0);
    stageStart.OnNext();
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].Type, UseItemAbilityType::GetPartsResource_Dev);
    EXPECT_EQ(playData.ResourceCount[0] + playData.ResourceCount[1] + playData.ResourceCount[2], 3);
    // The bench's destructor does not clear this manager, so the test that gave it an ability
    // does.
    context.DevelopmentLevelManager->Clear();
}

} // namespace
} // namespace Torv::App::InGame::Model
