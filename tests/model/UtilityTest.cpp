/*
 * Checks the helpers the game logic is built on: random generators, resource and token
 * bookkeeping, board queries, tile lotteries and the display kind of item effects. Much of it pins
 * exact orders and step counts, because a saved seed leads to the same run only while the same
 * draws are made in the same order. Tests that need a board call SetupRun after their definitions
 * and then work through Context.
 */
#include "LogicFixture.h"

namespace Torv::Testing {
namespace {

using namespace GameLogicUtility;
using UtilityTest = LogicFixture;

/// Each tile as its two digits, x then y.
std::string Cells(const std::vector<LandTile*>& tiles) {
    std::string text;
    // One digit per axis is enough while the board is at most ten tiles wide and high.
    for (const LandTile* tile : tiles)
        text += fmt::format("{}{}{}", text.empty() ? "" : " ", tile->Position.x, tile->Position.y);
    return text;
}

TEST_F(UtilityTest, GeneratorsStartOneStepAfterTheirSavedSeeds) {
    auto& snapshot = userData.InterruptionData.emplace();
    snapshot.abilityRandomSeed = 1;
    snapshot.facilitySelectRandomSeed = 2;
    snapshot.itemSelectRandomSeed = 3;
    RandomManager& random = RandomManager::Instance();
    random.LoadSeed();

    // Loading takes one xorshift step with shifts 13, 17 and 5: 1 becomes 8193, stays 8193, and
    // becomes 8193 ^ 262176 = 270369.
    EXPECT_EQ(random.AbilityRandom.state, 270369u);
    // The 0 fits a value scaled from the state before the step: 270369 * 100 / 2^32 is below 1,
    // whereas the state after it, 67634689, would give 1.
    EXPECT_EQ(random.NextInt_AbilityRandom(0, 100), 0);
    EXPECT_EQ(random.AbilityRandom.state, 67634689u);
    EXPECT_EQ(random.FacilitySelectRandom, XorShiftRandom::FromSeed(2));
    EXPECT_EQ(random.ItemSelectRandom, XorShiftRandom::FromSeed(3));
    EXPECT_EQ(random.CharacterMoveRandom.NextInt(7, 100), 7);
}

TEST_F(UtilityTest, OnlyRealGainsAndUsesArePublished) {
    SetupRun();
    Recorded gains(Context().OnGetResourceSubject);
    Recorded uses(Context().OnUseResourceSubject);
    for (int count : {5, 0, -1})
        ResourceUtility::GetResource(ResourceType::Parts, count, Context(), true);
    for (int count : {0, 7})
        ResourceUtility::UseResource(ResourceType::Parts, count, Context(), false);
    using ::testing::FieldsAre;
    EXPECT_THAT(gains, ElementsAre(FieldsAre(ResourceType::Parts, 5, true)));
    EXPECT_THAT(uses, ElementsAre(FieldsAre(ResourceType::Parts, 7, false)));
    // Zero and negative gains are not published, but a negative one still counts: 5 - 1 = 4 gained
    // in all, and 4 - 7 = -3 held, so a use may take a resource below zero.
    EXPECT_THAT(playData.ResourceCount, ElementsAre(0, -3, 0));
    EXPECT_THAT(playData.PlayRecordData.getResources, ElementsAre(0, 4, 0));

    Recorded tokenGains(Context().OnGetTokenSubject);
    Recorded tokenUses(Context().OnUseTokenSubject);
    for (int count : {-1, 0, 2})
        TokenUtility::AddToken(TokenType::ShopMoney, count, Context(), true);
    for (int i = 0; i < 3; ++i)
        TokenUtility::UseToken(TokenType::ShopMoney, Context(), true);
    // Tokens are stricter: the gain of -1 changes nothing, 2 are held, and the third use is
    // refused without an event.
    EXPECT_THAT(tokenGains, SizeIs(1));
    EXPECT_THAT(tokenUses, SizeIs(2));
    EXPECT_EQ(Tokens(TokenType::ShopMoney), 0);
}

TEST_F(UtilityTest, BoardQueriesKeepTheirOrders) {
    DefineFacility("Shop");
    // Fewer rows than columns, so that a query mixing up width and height is found out. The last
    // row is y = 3.
    master.Tile.TileHeight = 4;
    SetupRun();
    EXPECT_EQ(Cells(GetAroundTile(Tile(2, 2))), "21 23 12 32");
    EXPECT_EQ(Cells(GetAround8Tile(Tile(2, 2))), "21 11 31 23 13 33 12 32");
    // At the corner the tiles off the board are left out and the others keep their order.
    EXPECT_EQ(Cells(GetAround8Tile(Tile(0, 0))), "01 11 10");
    // Down is towards a greater y, so the last row has nothing below it.
    EXPECT_EQ(Cells(GetDown3Tile(Tile(2, 0))), "21 11 31");
    EXPECT_EQ(Cells(GetDown3Tile(Tile(2, 3))), "");
    // First leftwards from the tile, then rightwards, without the tile itself.
    EXPECT_EQ(Cells(GetLRAllTile(Tile(2, 1))), "11 01 31 41");

    FacilityBase* later = Place(1, 0, "Shop");
    FacilityBase* earlier = Place(0, 3, "Shop");
    // The order is that of the tiles, x before y, and not that in which the facilities were
    // placed.
    EXPECT_THAT(FindFacilitysByID(Context(), "Shop"), ElementsAre(earlier, later));
    const Grid<TileData> board = GetTileDataList(Context().Tiles);
    EXPECT_EQ(board.At(0, 3).Facility.value().Status.WorkReward, 10);
    // The mirrored position is empty, which shows that the grid does not swap its axes.
    EXPECT_FALSE(board.At(3, 0).Facility);
}

TEST_F(UtilityTest, TileLotteriesPreferFlaggedTilesAndSpendAStepPerPick) {
    DefineFacility("Shop");
    SetupRun();
    const auto tiles = GetAllTile(Context());
    XorShiftRandom& random = RandomManager::Instance().AbilityRandom;
    XorShiftRandom expected = random;
    // With no facility on the board nothing can be picked, yet two steps are spent: one try among
    // the flagged tiles and one among all.
    EXPECT_EQ(RemoveTileLottery(tiles), nullptr);
    expected.Step();
    expected.Step();
    EXPECT_EQ(random, expected);

    for (int x = 0; x < 3; ++x)
        Place(x, 0, "Shop");
    // Flags alone are not enough: (4, 4) has nothing to remove and (1, 0) has no room to build,
    // which leaves one flagged candidate for each lottery. A hit among the flagged tiles costs one
    // step.
    Tile(1, 0)->IsPriorityRemove = Tile(4, 4)->IsPriorityRemove = true;
    Tile(1, 0)->IsPriorityGenerate = Tile(3, 3)->IsPriorityGenerate = true;
    EXPECT_EQ(RemoveTileLottery(tiles), Tile(1, 0));
    EXPECT_EQ(GenerateTileLottery(tiles), Tile(3, 3));
    expected.Step();
    expected.Step();
    EXPECT_EQ(random, expected);
}

TEST(UseItemAbilityArgsTest, ShowsPayoutEffectsByTheirKind) {
    using enum AbilityEffectType;
    // Naming the pair type once, in the first element, lets the others be plain braces. A random
    // resource has no fixed kind to show, so it counts as Simple.
    for (const auto& [effect, kind] : {std::pair(Item_Coin, UseItemAbilityType::GetCoin),
                                       {Item_FoodResource, UseItemAbilityType::GetFoodResource},
                                       {Item_Token3, UseItemAbilityType::GetToken3},
                                       {Item_RandomResource, UseItemAbilityType::Simple},
                                       {DevelopmentLevelUp, UseItemAbilityType::Simple}})
        EXPECT_EQ(UseItemAbilityArgs(0, "Item", effect, 1, 1).Type, kind);
}

} // namespace
} // namespace Torv::Testing
