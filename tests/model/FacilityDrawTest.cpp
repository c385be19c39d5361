/*
 * Checks which cards a deal offers and which facility a random change picks, calling the lottery
 * functions directly on a run that is set up but not played. Each test writes weights, exclusions
 * or rare counters into master or play data and compares the IDs dealt. The draws come from a
 * generator shared through RandomManager, which one test copies to predict a deal and another
 * replaces to make it stick.
 */
#include "LogicFixture.h"

namespace Torv::Testing {
namespace {

using ::testing::StartsWith;

class FacilityDrawTest : public LogicFixture {
protected:
    // An empty previous deal stands for a first deal: nothing to keep and nothing to leave out.
    FacilityDeal Deal(const FacilityDeal& previous = {}, bool isRelottery = false) {
        return GameLogicUtility::FacilityLottery(Context(), previous, isRelottery);
    }

    void SetWeights(int stage, int rarity1, int rarity2, int rarity3, int rarity4) {
        master.Game.RarityWeight1[stage] = rarity1;
        master.Game.RarityWeight2[stage] = rarity2;
        master.Game.RarityWeight3[stage] = rarity3;
        master.Game.RarityWeight4[stage] = rarity4;
    }

    // Three facilities for each rarity from 1 to 4, named such as "R2_0" to "R2_2".
    void DefineEveryRarity() {
        for (int rarity = 1; rarity <= 4; ++rarity)
            DefineFacilities(fmt::format("R{}_", rarity), 3, rarity);
    }

    // Returns a reference: copying it predicts the next draws, assigning to it changes the deals
    // themselves.
    static XorShiftRandom& Generator() { return RandomManager::Instance().FacilitySelectRandom; }
};

TEST_F(FacilityDrawTest, DrawsARarityAndThenAFacilityPerSlotFromTheStagesRaisedWeights) {
    struct Case {
        std::array<int, 4> weights;
        int rateUp2;
        int rateUp3;
        std::vector<int> raised;
    };
    DefineEveryRarity();
    master.Tile.TileWidth = master.Tile.TileHeight = 1;
    SetupRun();
    // Stage 12 lies beyond row 9, and the weights written to row 9 are expected to apply to it.
    playData.StageLevel = 12;
    // The raised list is indexed by rarity, starting with a 0 for rarity 0. Weights 4, 5, 15, 25
    // with rateUp2 at 1 become 4, 5, 17, 27; weights of zero stay zero whatever the rates.
    for (const auto& [weights, rateUp2, rateUp3, raised] :
         {Case{{4, 5, 15, 25}, 1, 0, {0, 4, 5, 17, 27}}, Case{{4, 15, 7, 5}, 1, 4, {0, 4, 17, 11, 7}},
          Case{{0, 0, 0, 0}, 3, 3, {0, 0, 0, 0, 0}}}) {
        SetWeights(9, weights[0], weights[1], weights[2], weights[3]);
        playData.RarityRateUpValue2 = rateUp2;
        playData.RarityRateUpValue3 = rateUp3;
        for (int i = 0; i < 100; ++i) {
            // Copied before the deal, so the copy yields the same numbers. They must be drawn in
            // the deal's order, rarity first.
            XorShiftRandom expected = Generator();
            const int rarity = RandomExtensions::WeightedRandom(raised, expected);
            // Three facilities with an equal share of 100 each: 250 / 100 gives index 2.
            const int index = expected.NextInt(300) / 100;
            ASSERT_EQ(Deal().at(0)->ID, fmt::format("R{}_{}", rarity, index));
        }
    }
}

TEST_F(FacilityDrawTest, ForcesRareSlots) {
    DefineEveryRarity();
    SetupRun();
    playData.FacilityRelotteryRare2 = 1;
    EXPECT_THAT(IDs(Deal()), Each(StartsWith("R1")));
    // The guaranteed rarity 2 takes the last slot, and only in a re-draw.
    EXPECT_THAT(IDs(Deal({}, true)), ElementsAre(StartsWith("R1"), StartsWith("R1"), StartsWith("R2")));

    playData.NextRareFacilityCount = 1;
    EXPECT_THAT(IDs(Deal()), ElementsAre(StartsWith("R3"), StartsWith("R1"), StartsWith("R1")));

    playData.RareFacilityFirstLottery = 1;
    // Fills all three slots and overrides both counters set above.
    EXPECT_THAT(IDs(Deal({}, true)), Each(StartsWith("R3")));
}

TEST_F(FacilityDrawTest, KeepsHeldCardsInPlaceAndLeavesOutWhatIsExcluded) {
    DefineFacilities("F", 7);
    DefineFacility("WildCard");
    master.Town.TownDataList[0].IgnoreFacilityList = {"F5"};
    master.Level.LevelDataList[0].IgnoreFacilityList = {"F6"};
    SetupRun();
    Place(0, 0, "WildCard");
    FacilityDeal previous;
    for (const char* id : {"F0", "F1", "F2"})
        previous.push_back(GameLogicUtility::GetChoiceFacilityData(id, Context().Tiles));
    previous[1]->IsHold = true;

    // F5 and F6 are excluded, WildCard is not dealt, and F0 and F2 were in the last deal. F1 keeps
    // slot 1, so F3 and F4 share the other slots in either order; repeating the deal covers both.
    for (int i = 0; i < 10; ++i) {
        const FacilityDeal deal = Deal(previous);
        EXPECT_THAT(IDs(deal), AnyOf(ElementsAre("F3", "F1", "F4"), ElementsAre("F4", "F1", "F3")));
        EXPECT_TRUE(deal.at(1)->IsHold);
    }
}

TEST_F(FacilityDrawTest, EndsWhenTheWeightedRaritiesOrTheTilesRunOut) {
    DefineFacility("Common");
    DefineFacility("Unweighted").Rarity = 2;
    DefineFacility("NeverDealt").Rarity = 0;
    // The last entry is NeverDealt, placed on the only tile at the end of the test.
    master.Facility.FacilityDataList.back().IsStable = true;
    master.Tile.TileWidth = master.Tile.TileHeight = 1;
    SetupRun();
    EXPECT_THAT(IDs(Deal()), ElementsAre("Common", "Unweighted"));

    SetWeights(0, 100, 100, 0, 0);
    // A stuck generator keeps choosing the same rarity, which has no card left after its first.
    Generator() = XorShiftRandom::FromSeed(0);
    EXPECT_THAT(IDs(Deal()), ElementsAre("Common", "Unweighted")) << "a stuck generator must not hang the deal";

    // The generator is shared, so it is reseeded before anything else draws from it.
    RandomManager::Instance().ShuffleSeed();
    playData.RareFacilityFirstLottery = 1;
    // No facility has the forced rarity 3, so the deal falls back to the others, in any order.
    EXPECT_THAT(IDs(Deal()), UnorderedElementsAre("Common", "Unweighted"));

    Place(0, 0, "NeverDealt");
    EXPECT_THAT(Deal(), IsEmpty());
}

TEST_F(FacilityDrawTest, TheEmptyHouseLevelDealsOneCardThreeTimes) {
    DefineFacilities("F", 3);
    DefineFacility("EmptyHouse");
    RenameLevel("Special5");
    SetupRun();
    const FacilityDeal deal = Deal();
    // Compares the pointers: one card object fills all three slots.
    EXPECT_THAT(deal, ElementsAre(deal[0], deal[0], deal[0]));
    EXPECT_EQ(deal[0]->ID, "EmptyHouse");
    EXPECT_THAT(deal[0]->PlaceableTileIndex, SizeIs(25));
}

TEST_F(FacilityDrawTest, ARandomChangeRespectsRarityAndExclusions) {
    DefineFacility("Common");
    DefineFacilities("Rare", 2, 3);
    // Indexed by rarity from 0, so rarity 1 weighs 1000 and rarity 3 weighs 1.
    master.Game.RandomChengeRarityWeight = {0, 1000, 0, 1, 0};
    master.FacilityGroup.RandomChangeIgnoreFacilityGroup = {"Rare0"};
    SetupRun();
    EXPECT_EQ(GameLogicUtility::FacilityRandomChangeLottery(false), "Common");
    // Passing true rules out Common despite its weight, and the ignore group rules out Rare0.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(GameLogicUtility::FacilityRandomChangeLottery(true), "Rare1");
    master.Town.TownDataList[0].IgnoreFacilityList = {"Rare1"};
    // With no candidate left the result is an empty ID.
    EXPECT_EQ(GameLogicUtility::FacilityRandomChangeLottery(true), "");
}

} // namespace
} // namespace Torv::Testing
