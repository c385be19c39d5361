/*
 * Checks items that deal in money, resources, tokens and shop or draw parameters. The tests hold
 * items, raise the events that these listen to, and compare totals chosen so that each item's
 * share can be read from the sum. The last test runs one script of uses against three kinds of
 * item, with a fresh bench for each so that no count carries over.
 */
#include "ItemBench.h"

namespace Torv::App::InGame::Model {
namespace {

using EconomyItem = ItemFixture;

TEST_F(EconomyItem, ParametersAreRaisedWhileTheItemIsHeld) {
    // Each row names the item, the run parameter it raises and the value expected while held. All
    // are given 4: some add that amount, the others count as 1 whatever the argument. Removal must
    // bring each back to 0 before the next row.
    const std::tuple<AbilityType, int RunState::*, int> cases[] = {
        {Item_FacilityFreeLottery, &RunState::FacilityFreeLottery, 1},
        {Item_FacilityReotteryRare, &RunState::FacilityRelotteryRare2, 1},
        {Item_FacilityRarityRateUp3, &RunState::RarityRateUpValue3, 4},
        {Item_ShopPriceDown, &RunState::ShopPriceDown, 4},
        {Item_ShopFreeLottery, &RunState::ShopFreeLottery, 1},
        {Item_RareFacilityFirstLottery, &RunState::RareFacilityFirstLottery, 1},
        {Item_CharacterNone, &RunState::CharacterNone, 1},
    };
    for (const auto& [type, parameter, raised] : cases) {
        ItemBase& item = Hold(type, {"4"});
        EXPECT_EQ(playData.*parameter, raised) << EnumName(type);
        context.ItemManager->RemoveItem(&item);
        EXPECT_EQ(playData.*parameter, 0) << EnumName(type);
    }
    // The same item that raised this parameter above leaves it at 0 when it is gained at stage
    // level 1.
    playData.StageLevel = 1;
    Hold(Item_RareFacilityFirstLottery);
    EXPECT_EQ(playData.RareFacilityFirstLottery, 0);
    EXPECT_EQ(Hold(Item_SetValue, {"35"}).Value, 35);
}

// The pays are 1, 10 and 100, so the sum shows the counts: 211 is two landings, one overwrite and
// one skip. Three placements therefore give only two landings.
TEST_F(EconomyItem, SkipsPlacementsAndOverwritesEachPayTheirOwnItem) {
    Hold(Item_FacilitySkip, {"1"});
    Hold(Item_FacilityOverwrite, {"10"});
    const ItemBase& landings = Hold(Item_AddFacility, {"100"});
    context.OnFacilitySkipSubject.OnNext();
    for (const char* id : {"A", "A", "B"})
        Place(0, 0, id);
    EXPECT_EQ(playData.Money, 211);
    EXPECT_THAT(landings.StatusCommonText, HasSubstr(" : 2)"));
}

TEST_F(EconomyItem, OnlyListedTokensDraw) {
    Hold(Item_UseToken, {"5", "50"}, {"ShopMoney"});
    // The unlisted token must not use up this roll. It is still there for the ShopMoney token,
    // where 49 is below 50 and pays 5; the later roll of 50 loses.
    NextRoll(49);
    context.OnUseTokenSubject.OnNext(TokenType::FacilityReplace);
    EXPECT_EQ(playData.Money, 0);
    context.OnUseTokenSubject.OnNext(TokenType::ShopMoney);
    NextRoll(50);
    context.OnUseTokenSubject.OnNext(TokenType::ShopMoney);
    EXPECT_EQ(playData.Money, 5);
}

// The rate of 80 and the item's 20 make an extra unit certain. Gaining 3 Energy gives 4 and not
// more, so the extra draws no further one, but it is a gain of its own and the 5 is paid twice.
TEST_F(EconomyItem, AnExtraUnitDrawsNoOtherButCountsAsAGain) {
    playData.GetSameResourceRateUp = 80;
    Hold(Item_GetResource_GetSameResource, {"20"});
    Hold(Item_GetResource, {"5"}, {"Energy"});
    Gain(ResourceType::Energy, 3);
    Gain(ResourceType::Food, 1);
    EXPECT_THAT(playData.ResourceCount, ElementsAre(4, 0, 2));
    EXPECT_EQ(playData.Money, 10);
}

// Food brings Energy and Energy brings Food, so an unguarded chain would never return. The second
// gain must cause as many reports as the first, which shows that whatever ends a chain does not
// block the next.
TEST_F(EconomyItem, ItemsThatFeedEachOtherComeToAnEnd) {
    Hold(Item_GetResource, {"1"}, {"Energy", "Food"}, Item_FoodResource);
    Hold(Item_GetResource, {"1"}, {"Food"}, Item_EnergyResource);
    Gain(ResourceType::Energy, 1);
    const std::size_t firstChain = reports.size();
    Gain(ResourceType::Energy, 1);
    EXPECT_GT(firstChain, 0u);
    EXPECT_EQ(reports.size(), 2 * firstChain);
}

TEST(UseItem, PaysPerUsePerPeriodOrPerUnit) {
    using enum AbilityType;
    struct Case {
        AbilityType type;
        std::vector<int> payouts;
        std::vector<int> countdowns;
        int activations;
    };
    // The uses are 2, 2 and 12 Parts. The first kind pays 7 for each use. The second counts down
    // from 5 through 3 and 1 to -11, pays once however far it overshoots, and starts again at 5.
    // The third pays per unit, 2 + 2 + 12 = 16 activations.
    const Case cases[] = {
        {Item_UseResource, {7, 7, 7}, {}, 3},
        {Item_UseResource_Count, {7}, {3, 1, -11, 5}, 1},
        {Item_UseResource_UseResourceCount, {2, 2, 12}, {}, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        ItemBench bench;
        const ItemBase& item = bench.Hold(c.type, {"7", "5"}, {"Parts"});
        // Food is not listed and must leave no trace; if it counted, the first countdown would
        // read -4.
        bench.Use(ResourceType::Food, 9);
        for (const int units : {2, 2, 12})
            bench.Use(ResourceType::Parts, units);
        EXPECT_EQ(bench.Reported(UseItemAbilityType::GetCoin), c.payouts);
        EXPECT_EQ(bench.Countdowns(), c.countdowns);
        EXPECT_THAT(item.StatusCommonText, HasSubstr(fmt::format(" : {})", c.activations)));
    }
}

} // namespace
} // namespace Torv::App::InGame::Model
