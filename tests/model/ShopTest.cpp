/*
 * Checks the shop that follows a stage: what it offers, what things cost and what a purchase or a
 * redraw changes. A test defines its master data first; OpenShop then ends a stage, keeps the
 * ShopData published with the stage end and sets the money to a known sum. Purchases go through
 * the logic, and Recorded subscriptions made beforehand collect the answers, where an empty one
 * means a refusal. The logic works on the same ShopData object as the tests, so they can read
 * slots after a purchase and also put in slots of their own.
 */
#include "LogicFixture.h"

namespace Torv::Testing {
namespace {

class ShopTest : public LogicFixture {
protected:
    void DefineSpecial(const std::string& id, SpecialType type, std::vector<std::string> values = {},
                       std::vector<std::string> targets = {}) {
        master.Special.SpecialDataList.push_back({id, type, 4, 1, id, std::move(values), std::move(targets)});
    }

    // Adds one item, one special and one ground per index, so a test can reason about pool sizes:
    // three of each just fill a shop's three slots, while six leave three others for a redraw.
    void DefineGoods(int count) {
        for (int i = 0; i < count; ++i) {
            DefineItem(fmt::format("Item{}", i));
            DefineSpecial(fmt::format("Special{}", i), SpecialType::RandomItem);
            DefineGround(fmt::format("Ground{}", i));
        }
    }

    // A run that the test has already started is kept, so a second call ends the next stage of the
    // same run and opens its shop. The money is set after the stage has settled, which overwrites
    // whatever the stage paid out.
    void OpenShop(int money) {
        if (!logic)
            StartRun();
        Recorded ends(logic->OnStageEnd());
        EndStage();
        shop = ends.at(0).ShopData;
        Money() = money;
    }

    /// The price paid; -1 when refused.
    int Redraw() {
        // A recorder for this call alone makes answers[0] the answer to this redraw. After a
        // refusal the shop member still points at the old offer.
        Recorded answers(logic->SendReLotteryShopInfo());
        logic->ExecuteReLotteryShop();
        if (!answers.at(0))
            return -1;
        shop = answers[0]->ShopData;
        return answers[0]->UseTokenCount;
    }

    std::optional<BuySpecialArgs> BuySpecial(const std::string& id) {
        Recorded answers(logic->SendBuySpecialInfo());
        // The offer is replaced by a single slot, so slot 0 is the wanted special whatever the
        // lottery drew. This works because the logic reads the same object.
        shop->SpecialDataList = {{id, 4}};
        logic->ExecuteBuySpecial(0);
        return answers.at(0);
    }

    // Shop money is kept as one of the token counts; the reference lets tests assign it as well as
    // read it.
    int& Money() { return Tokens(TokenType::ShopMoney); }

    // Null until OpenShop has run; a successful Redraw replaces it with the ShopData of the
    // answer.
    std::shared_ptr<ShopData> shop;
};

TEST_F(ShopTest, BuysWithExactMoneyAndRefusesWithLess) {
    DefineGoods(3);
    OpenShop(5);
    Recorded answers(logic->SendBuyItemInfo());
    Recorded announced(logic->OnAddItem());
    Recorded spends(Context().OnUseTokenSubject);
    logic->SetHoldItem(1);
    logic->ExecuteBuyItem(1);
    // A hold is asked for both before and after the sale of slot 1, and the slot must still end up
    // sold and not held.
    logic->SetHoldItem(1);
    // The first purchase took all 5, so this one meets a balance of 0. It must give an empty
    // answer and publish no spending, which is why a single spend is expected below.
    logic->ExecuteBuyItem(0);

    EXPECT_EQ(answers.at(0).value().ID, shop->ItemDataList[1].ID);
    EXPECT_FALSE(answers.at(1));
    EXPECT_TRUE(shop->ItemDataList[1].IsSoldOut && !shop->ItemDataList[1].IsHold);
    EXPECT_THAT(Context().ItemManager->Items(), SizeIs(1));
    EXPECT_EQ(Money(), 0);
    EXPECT_THAT(spends, SizeIs(1));
    // A bought item is reported by the purchase answer and not by OnAddItem as well.
    EXPECT_THAT(announced, IsEmpty());
}

TEST_F(ShopTest, RedrawAndTokenPricesRiseUntilTheNextShop) {
    OpenShop(13);
    logic->ExecuteBuyToken(0);
    EXPECT_EQ(Tokens(TokenType::FacilityRelottery), 1);
    // The elements of a braced list are evaluated from left to right, so these are four redraws in
    // order. The token cost 1 of the 13; 2 + 3 + 4 then leave 3, too little for a fourth redraw.
    EXPECT_THAT((std::array{Redraw(), Redraw(), Redraw(), Redraw()}), ElementsAre(2, 3, 4, -1));
    // The token bought has risen from 1 to 2 while the other stays at 1, and the redraws in
    // between reset neither.
    EXPECT_THAT(shop->TokenPrice, ElementsAre(2, 1));
    {
        const LogCapture log;
        // There are two token prices, so index 2 is out of range: it is logged once and the
        // remaining 3 stay untouched.
        logic->ExecuteBuyToken(2);
        EXPECT_THAT(log.Errors(), SizeIs(1));
        EXPECT_EQ(Money(), 3);
    }

    playData.ShopFreeLottery = 1;
    OpenShop(10);
    EXPECT_THAT(shop->TokenPrice, ElementsAre(1, 1));
    // The free redraw reports a price of 0, unlike the -1 of a refusal, and does not raise the
    // price of the next one, which starts at 2 again.
    EXPECT_THAT((std::array{Redraw(), Redraw()}), ElementsAre(0, 2));
}

TEST_F(ShopTest, HeldSlotsSurviveEverythingAndSoldOutSpecialsOnlyARedraw) {
    DefineGoods(6);
    OpenShop(100);
    logic->SetHoldItem(0);
    logic->ExecuteBuyItem(1);
    logic->ExecuteBuySpecial(2);
    logic->SetHoldGround(0);
    // A copy of the object, not of the pointer, so that nothing done to the shop afterwards can
    // change what it is compared with.
    const ShopData before = *shop;
    playData.ShopPriceDown = 7;

    Redraw();
    // The held slot keeps its old price of 5, while the redrawn one costs 5 - 7 = -2: the
    // reduction is not stopped at zero.
    EXPECT_EQ(shop->ItemDataList[0].Price, 5);
    EXPECT_EQ(shop->ItemDataList[1].Price, -2);
    // Three of the six items were on show, so the other three are enough to fill both free slots
    // without repeating one. The sold slot 1 is refilled like an unsold one.
    for (int i : {1, 2})
        EXPECT_FALSE(Contains(IDs(before.ItemDataList), shop->ItemDataList[i].ID));
    for (int i : {0, 1})
        EXPECT_FALSE(Contains(IDs(before.SpecialDataList), shop->SpecialDataList[i].ID));
    EXPECT_TRUE(shop->SpecialDataList[2].IsSoldOut);

    // The next stage's shop refills the sold special slot, but the held item and ground are
    // carried over.
    OpenShop(0);
    EXPECT_FALSE(shop->SpecialDataList[2].IsSoldOut);
    EXPECT_EQ(shop->ItemDataList[0].ID, before.ItemDataList[0].ID);
    EXPECT_EQ(shop->GroundDataList[0].ID, before.GroundDataList[0].ID);
    EXPECT_FALSE(Contains(IDs(shop->ItemDataList), before.ItemDataList[1].ID)) << "the player holds it";
}

TEST_F(ShopTest, EmptyPoolsGiveFallbackItemsAndLeaveOtherSlotsOut) {
    master.Shop.LotteryItemCount = 6;
    DefineSpecial("Renovate", SpecialType::RandomLevelUP);
    DefineSpecial("Banned", SpecialType::RandomItem);
    // Neither special may be offered: this one is on the town's ignore list, and the other is a
    // level-up in a test that places no facility.
    master.Town.TownDataList[0].IgnoreCapsuleList = {"Banned"};
    DefineItem("Unweighted").Rarity = 3;
    OpenShop(0);
    // The one defined item is offered once although its rarity has no weight. The other five of
    // the six slots take fallback items, which may repeat within a shop.
    EXPECT_THAT(IDs(shop->ItemDataList), ElementsAre("Unweighted", "BrokenGoldPickaxe", "MeltedDryIce",
                                                     "BrokenGoldBall", "BrokenGoldBall", "BrokenGoldPickaxe"));
    EXPECT_THAT(shop->SpecialDataList, IsEmpty());
    EXPECT_THAT(shop->GroundDataList, IsEmpty());

    // Once the player holds the item it leaves the pool, so a direct lottery also ends at a
    // fallback.
    logic->AddItem("Unweighted");
    EXPECT_EQ(GameLogicUtility::ItemLottery(*Context().ItemManager, {0, 1}), "BrokenGoldBall");
}

TEST_F(ShopTest, AGroundThatFitsNowhereIsNeitherSoldNorOffered) {
    DefineGround("Grass");
    OpenShop(10);
    // With Grass on every tile there is no place left for another, so the purchase is refused
    // before any money is taken.
    for (LandTile* tile : Context().Tiles)
        tile->AddGround("Grass");
    Recorded answers(logic->SendBuyGroundInfo());
    logic->ExecuteBuyGround(0);
    EXPECT_FALSE(answers.at(0));
    EXPECT_EQ(Money(), 10);

    Tile(3, 1)->RemoveGround();
    logic->ExecuteBuyGround(0);
    // The refusal left the slot on sale. The answer now names the one free tile; placing the
    // ground is a separate step, done by AddGround below.
    EXPECT_THAT(answers.at(1).value().PlaceableTileIndex, ElementsAre(Vec2Int{3, 1}));
    logic->AddGround({"Grass", {3, 1}});
    OpenShop(0);
    EXPECT_THAT(shop->GroundDataList, IsEmpty());
}

TEST_F(ShopTest, TheRandomPriceLevelRollsEachSlotInOrder) {
    DefineGoods(3);
    RenameLevel("Special3");
    StartRun();
    // A copy that replays the rolls beside the real generator. It has to be taken after StartRun
    // and before the shop opens.
    XorShiftRandom expected = RandomManager::Instance().AbilityRandom;
    OpenShop(0);
    // The prices are rolled for items, then specials, then grounds, one roll to a slot. Any other
    // draw from AbilityRandom while the stage ends or the shop opens would shift the prices and
    // fail here.
    for (const auto& slots : {shop->ItemDataList, shop->SpecialDataList, shop->GroundDataList})
        for (const ShopItemData& slot : slots)
            EXPECT_EQ(slot.Price, 1 + expected.NextInt(11));
}

TEST_F(ShopTest, SpecialsGrantWhatTheyName) {
    DefineSpecial("Tokens", SpecialType::BuyToken, {"3"}, {"FacilityReplace"});
    DefineSpecial("Food", SpecialType::BuyResource, {"15"}, {"Food"});
    DefineSpecial("Renovate", SpecialType::RandomLevelUP);
    // Already at its highest level, so the renovation has to pass it over and raise Low, whichever
    // of the two the lottery would prefer.
    DefineFacility("Top").MaxLevel = 1;
    DefineFacility("Low");
    OpenShop(12);
    Place(0, 0, "Top");
    const FacilityBase* low = Place(1, 0, "Low");

    EXPECT_EQ(BuySpecial("Tokens").value().ExecuteSpecialData.TokenCountData.value().Count, 3);
    EXPECT_EQ(BuySpecial("Food").value().ExecuteSpecialData.Type, SpecialType::BuyResource);
    BuySpecial("Renovate");
    // The last count is the shop money: 12 less three purchases at 4 each is 0.
    EXPECT_THAT(playData.TokenCount, ElementsAre(0, 3, 0));
    EXPECT_THAT(playData.ResourceCount, ElementsAre(0, 0, 15));
    EXPECT_EQ(low->CurrentLevel(), 2);
}

TEST_F(ShopTest, ACapsuleFindsACandidateOrIsNotSold) {
    DefineFacility("Common");
    DefineFacility("Rare").Rarity = 3;
    DefineSpecial("Listed", SpecialType::Capsule_ID, {}, {"Rare"});
    DefineSpecial("Commons", SpecialType::Capsule_Rarity, {"1"});
    DefineSpecial("Legends", SpecialType::Capsule_Rarity, {"4"});
    OpenShop(20);
    Recorded capsules(Context().OnUseCapsuleSubject);
    const auto cardsOf = [&](const char* id) {
        return IDs(BuySpecial(id).value().ExecuteSpecialData.FacilityData.value().FacilityDataList);
    };

    // No facility has rarity 4, so the capsule would be empty. It is refused without a charge and
    // without a capsule event, which leaves two events for the two capsules sold below.
    EXPECT_FALSE(BuySpecial("Legends"));
    EXPECT_EQ(Money(), 20);
    EXPECT_THAT(cardsOf("Commons"), ElementsAre("Common"));
    EXPECT_THAT(cardsOf("Listed"), ElementsAre("Rare")) << "although only rarity 1 has weight";
    EXPECT_THAT(capsules, SizeIs(2));

    Recorded replaces(logic->SendReplaceFacilityCapsuleInfo());
    Tokens(TokenType::FacilityReplace) = 1;
    logic->ExecuteReplaceFacilityCapsule({{0, 0}, {1, 1}});
    // The replacement keeps to the candidates of the capsule opened last: Common is defined too,
    // yet Rare is offered again.
    EXPECT_THAT(IDs(replaces.at(0).FacilityDataList), ElementsAre("Rare"));
}

// Each special below has one defect: no count, a count with trailing text, a target that is no
// token, a token where a resource belongs, or a rarity that is not a number.
TEST_F(ShopTest, APurchaseThatCannotBeCarriedOutIsAnsweredAndCostsNothing) {
    DefineSpecial("NoCount", SpecialType::BuyToken, {}, {"FacilityReplace"});
    DefineSpecial("WordCount", SpecialType::BuyToken, {"3 tokens"}, {"FacilityReplace"});
    DefineSpecial("NoToken", SpecialType::BuyToken, {"3"}, {"Gold"});
    DefineSpecial("NoResource", SpecialType::BuyResource, {"15"}, {"FacilityReplace"});
    DefineSpecial("NoRarity", SpecialType::Capsule_Rarity, {"rare"});
    OpenShop(20);
    for (const char* id : {"NoCount", "WordCount", "NoToken", "NoResource", "NoRarity"}) {
        // A capture for each id, so that one error is expected per purchase and not for the whole
        // loop.
        const LogCapture log;
        EXPECT_FALSE(BuySpecial(id)) << id;
        EXPECT_THAT(log.Errors(), SizeIs(1)) << id;
        EXPECT_FALSE(shop->SpecialDataList[0].IsSoldOut) << id;
    }

    Recorded answers(logic->SendBuyItemInfo());
    // An id that the master data does not hold. The purchase must still be answered, exactly once,
    // so that a caller waiting for the answer is not left hanging.
    shop->ItemDataList = {{"Withdrawn", 4}};
    {
        const LogCapture log;
        logic->ExecuteBuyItem(0);
        EXPECT_THAT(log.Errors(), SizeIs(1));
    }
    ASSERT_THAT(answers, SizeIs(1));
    EXPECT_FALSE(answers[0]);
    EXPECT_FALSE(shop->ItemDataList[0].IsSoldOut);
    EXPECT_EQ(Money(), 20);
}

} // namespace
} // namespace Torv::Testing
