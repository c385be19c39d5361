/*
 * Opens a ShopView on made-up offers, taps its buttons through the test engine and checks which
 * indexes come out of the subjects and what the slots then show. The fixture owns the subjects,
 * and Watch logs what they emit, so a test normally watches first, opens the shop, taps and then
 * compares the log. Shop money lives in the PlayData singleton rather than in the view, so a
 * changed amount shows only once the view refreshes its availability. Openings, redraws and
 * closings are tasks, which a test either awaits to the end or holds on to so that it can look at
 * the view halfway.
 */
#include "PanelFixture.h"

#include "ingame/panels/shop/ShopView.h"

namespace Torv {
namespace {

using namespace Testing;
using Data::ShopItemData;

class ShopTest : public PanelFixture {
protected:
    // Ten lies between the two special prices in Offers, 3 and 11, so each test starts with one
    // special it can afford and one it cannot.
    explicit ShopTest(bool tapTwice = false) : PanelFixture(tapTwice) { SetShopMoney(10); }

    ShopView& Shop() { return SceneView<ShopView>(); }

    // Writes the count only and tells no view. With the shop already open, follow it with
    // UpdatePurchaseAvailability.
    static void SetShopMoney(int count) {
        Data::PlayData::Instance()->TokenCount[Core::ToIndex(Data::TokenType::ShopMoney)] = count;
    }

    // Builds a new object on each call, so a test may change its copy freely. SolarCell stands at
    // both index 0 and index 2 by default, which means a slot has to be identified by index and
    // not by ID.
    static std::shared_ptr<Data::ShopData> Offers(std::vector<std::string> items = {"SolarCell", "Dynamo",
                                                                                    "SolarCell"}) {
        auto data = std::make_shared<Data::ShopData>();
        for (auto& id : items)
            data->ItemDataList.push_back({.ID = id, .Price = 3});
        data->SpecialDataList = {{.ID = "CommonCapsule", .Price = 3}, {.ID = "UncommonCapsule", .Price = 11}};
        data->GroundDataList = {{.ID = "GoldenPaving", .Price = 5}};
        data->RelotteryPrice = 2;
        data->TokenPrice = {1, 4};
        return data;
    }

    // The pointers lead to the fixture's own members, in the order ShopSubjects expects them.
    ShopSubjects Subjects() {
        return {&relottery, &buyItem, &buySpecial, &buyGround, &buyToken, &holdItem, &holdSpecial, &holdGround};
    }

    // Returns only when the opening has finished. The default argument is evaluated anew on each
    // call, so two openings never share their data.
    void Open(std::shared_ptr<Data::ShopData> data = Offers()) {
        Await(Shop().ShowShopTask(std::move(data), Subjects()));
    }

    /// Records what a subject receives.
    std::vector<int>& Watch(const Subject<int>& subject) {
        auto& log = m_received.emplace_back();
        subject.Subscribe([&log](int index) { log.push_back(index); }).AddTo(life);
        return log;
    }

    Subject<> relottery;
    Subject<int> buyItem, buySpecial, buyGround, buyToken, holdItem, holdSpecial, holdGround;

private:
    // A list keeps its elements in place as it grows. The references returned by Watch and
    // captured in its subscriptions would dangle if a vector moved the logs.
    std::list<std::vector<int>> m_received;
};

TEST_F(ShopTest, NoTapReachesTheSlotsBeforeTheyAreBound) {
    auto& holds = Watch(holdItem);
    auto& buys = Watch(buyItem);
    // Kept in a local instead of awaited, so that the taps below fall in the middle of the
    // opening.
    Task<> opening = Shop().ShowShopTask(Offers(), Subjects());
    Wait(0.2f);
    // Stops the test if the opening is already over, since the refused taps below would then prove
    // nothing.
    ASSERT_FALSE(opening.IsDone());
    ShopItemUI& slot = *Shop().ItemSlot(0);
    EXPECT_FALSE(GetEngine().Tap(*slot.GetParts().lockButton));
    EXPECT_FALSE(GetEngine().Tap(*slot.GetParts().buyButton));
    EXPECT_FALSE(slot.IsHoldShown());
    Await(std::move(opening));
    EXPECT_FALSE(Shop().GetParts().buttonGuard->IsActive());

    TapNode(*slot.GetParts().lockButton);
    EXPECT_TRUE(slot.IsHoldShown());
    EXPECT_EQ(holds, std::vector<int>{0});
    // Slot 2 offers the same ID as slot 0, so the logged 2 shows that the index is what gets
    // reported.
    TapNode(*Shop().ItemSlot(2)->GetParts().buyButton);
    EXPECT_EQ(buys, std::vector<int>{2});
}

TEST_F(ShopTest, AnOpeningThatEndsEarlyStillTakesTheGuardAway) {
    {
        // Leaving this block destroys the owner and so ends the opening partway, without its
        // normal finish.
        Lifetime owner;
        owner.Spawn(Shop().ShowShopTask(Offers(), Subjects()));
        Wait(0.1f);
        // Proves that the guard was up. Otherwise the final check would also pass if it had never
        // appeared.
        EXPECT_TRUE(Shop().GetParts().buttonGuard->IsActive());
    }
    GetEngine().Step(2);
    EXPECT_FALSE(Shop().GetParts().buttonGuard->IsActive());
}

TEST_F(ShopTest, SoldOutSlotsIgnoreEveryTapAndTokenSlotsNeverHold) {
    auto& buys = Watch(buyItem);
    auto& holds = Watch(holdItem);
    auto& tokenBuys = Watch(buyToken);
    Open();
    Shop().ShowSoldOutUI_Item(1);
    ShopItemUI& sold = *Shop().ItemSlot(1);
    EXPECT_TRUE(sold.IsSoldOut());
    TapNode(*sold.GetParts().buyButton);
    // Taps the position rather than the node, so the result counts for whatever would receive a
    // press there.
    GetEngine().Tap(sold.GetParts().lockButton->WorldRect().Center() + Vec2{960, 540});
    EXPECT_TRUE(buys.empty());
    EXPECT_TRUE(holds.empty());

    ShopItemUI& token = *Shop().TokenSlot(1);
    EXPECT_FALSE(token.GetParts().lockImageBG->IsActive());
    GetEngine().Tap(token.GetParts().buyButton->WorldRect().Center() + Vec2{960, 540}, PointerButton::Right);
    EXPECT_FALSE(token.IsHoldShown());
    // The tap only reports index 1. The purchase itself is applied by the BuyToken call below,
    // which raises the price from 4 to 6 and leaves the slot on sale.
    TapNode(*token.GetParts().buyButton);
    EXPECT_EQ(tokenBuys, std::vector<int>{1});
    Shop().BuyToken(1, 6);
    EXPECT_EQ(token.Price(), 6);
    EXPECT_FALSE(token.IsSoldOut());
}

TEST_F(ShopTest, TheUnaffordableFrameFollowsTheShopMoney) {
    SetShopMoney(10);
    Open();
    ShopItemUI& capsule = *Shop().SpecialSlot(1);
    EXPECT_TRUE(capsule.IsUnaffordableShown());
    // Neither new money nor a new price moves the frame by itself. At 11 money against a price of
    // 11 it stays until the refresh, which then removes it because an equal amount is enough. A
    // price of 12 brings it back only after another refresh.
    SetShopMoney(11);
    EXPECT_TRUE(capsule.IsUnaffordableShown());
    Shop().UpdatePurchaseAvailability();
    EXPECT_FALSE(capsule.IsUnaffordableShown());
    capsule.SetPrice(12);
    EXPECT_FALSE(capsule.IsUnaffordableShown());
    Shop().UpdatePurchaseAvailability();
    EXPECT_TRUE(capsule.IsUnaffordableShown());
}

TEST_F(ShopTest, TheRedrawCannotBePressedWithoutTheShopMoneyItCosts) {
    int redraws = 0;
    relottery.Subscribe([&redraws] { ++redraws; }).AddTo(life);
    SetShopMoney(1);
    Open();
    TorvButton& button = *Shop().GetParts().replaceButton;
    // Set aside for a placement and brought back, it is still unavailable.
    Shop().ShowShopView(false);
    Shop().ShowShopView(true);
    EXPECT_EQ(button.State(), ControlState::Disabled);
    TapNode(button.GetNode());
    EXPECT_EQ(redraws, 0);

    // Exactly the redraw price of 2, so the button has to become available at equality.
    SetShopMoney(2);
    Shop().UpdatePurchaseAvailability();
    EXPECT_NE(button.State(), ControlState::Disabled);
    TapNode(button.GetNode());
    EXPECT_EQ(redraws, 1);

    // The next re-draw costs more than is left.
    auto next = Offers();
    next->RelotteryPrice = 3;
    // No UpdatePurchaseAvailability follows, so the redraw task itself must compare the 2 money
    // with the new price of 3.
    Await(Shop().RelotteryShopItemTask(next));
    EXPECT_EQ(button.State(), ControlState::Disabled);
}

TEST_F(ShopTest, AnOfferWithoutDataIsHiddenAndTheOthersKeepTheirIndexes) {
    auto& buys = Watch(buyItem);
    // Has to exist before Open, because the error for the unknown ID is logged during the opening.
    LogCapture log;
    Open(Offers({"SolarCell", "NoSuchItem", "Dynamo"}));
    EXPECT_EQ(Shop().ItemSlot(1), nullptr);
    EXPECT_FALSE(log.Errors().empty());
    TapNode(*Shop().ItemSlot(2)->GetParts().buyButton);
    EXPECT_EQ(buys, std::vector<int>{2});
    // Index 1 has no slot here. The call must simply be harmless, so no expectation follows it.
    Shop().ShowSoldOutUI_Item(1);
}

TEST_F(ShopTest, ARedrawShakesHeldOffersBringsSoldItemsBackAndKeepsSoldSpecials) {
    Open();
    Shop().ShowSoldOutUI_Item(0);
    Shop().ShowSoldOutUI_Special(0);
    auto next = Offers({"Dynamo", "Dynamo", "Dynamo"});
    // Repeats the ID that slot 2 opened with and marks it as held, while the other two slots
    // change to Dynamo.
    next->ItemDataList[2] = {.ID = "SolarCell", .Price = 3, .IsHold = true};
    // Differs from the opening's CommonCapsule, so the checks can tell a sold special that was
    // kept from one that was redrawn.
    next->SpecialDataList[0].ID = "UncommonCapsule";
    next->RelotteryPrice = 4;
    Await(Shop().RelotteryShopItemTask(next));
    EXPECT_FALSE(Shop().ItemSlot(0)->IsSoldOut());
    EXPECT_EQ(Shop().ItemSlot(0)->ID, "Dynamo");
    EXPECT_EQ(Shop().ItemSlot(2)->ID, "SolarCell");
    EXPECT_TRUE(Shop().SpecialSlot(0)->IsSoldOut());
    EXPECT_EQ(Shop().SpecialSlot(0)->ID, "CommonCapsule");
    EXPECT_EQ(Shop().GetParts().replaceNumberText->Value(), 4);
    EXPECT_FALSE(Shop().GetParts().buttonGuard->IsActive());
}

TEST_F(ShopTest, ARedrawHidesOffersWithoutDataAndBringsBackSlotsThatNowHaveSome) {
    auto& buys = Watch(buyItem);
    LogCapture log;
    Open(Offers({"SolarCell", "NoSuchItem", "Dynamo"}));
    // Taken before the redraw, because ItemSlot(0) returns null afterwards and the node could no
    // longer be reached through it.
    const Node& first = Shop().ItemSlot(0)->GetNode();
    // The opening already logs an error for its own unknown ID, so only a growing count shows that
    // the redraw logs one too.
    const std::size_t errorsAtOpening = log.Errors().size();
    Await(Shop().RelotteryShopItemTask(Offers({"NoSuchItem", "Dynamo", "SolarCell"})));
    EXPECT_GT(log.Errors().size(), errorsAtOpening);
    EXPECT_EQ(Shop().ItemSlot(0), nullptr);
    EXPECT_FALSE(first.IsActive());
    ShopItemUI* back = Shop().ItemSlot(1);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->GetNode().IsActive());
    EXPECT_EQ(back->ID, "Dynamo");
    EXPECT_EQ(Shop().ItemSlot(2)->ID, "SolarCell");
    TapNode(*back->GetParts().buyButton);
    TapNode(*Shop().ItemSlot(2)->GetParts().buyButton);
    // The exact list also rules out double binding: if the redraw had subscribed slot 2 a second
    // time, the log would read 1, 2, 2.
    EXPECT_EQ(buys, (std::vector<int>{1, 2}));
}

TEST_F(ShopTest, ClosingStopsTheSlotsAndTheNextOpeningBuildsAnew) {
    auto& buys = Watch(buyItem);
    Open();
    Task<> closing = Shop().WaitShopTask();
    TapNode(*Shop().GetParts().skipButton->GetNode().Parent()->Find("Skip"));
    Await(std::move(closing));
    EXPECT_FALSE(Shop().GetParts().shopViewRoot->IsActive());
    // Sends the click straight to the button, since a tap could not reach it under the inactive
    // root. An empty log therefore means that the slot's binding has ended, not just that it is
    // hidden.
    Shop().ItemSlot(0)->GetParts().buyButton->Send(PointerEventType::Click, {});
    EXPECT_TRUE(buys.empty());

    auto held = Offers();
    held->ItemDataList[1].IsHold = true;
    Open(held);
    EXPECT_TRUE(Shop().ItemSlot(1)->IsHoldShown());
    EXPECT_FALSE(Shop().ItemSlot(0)->IsHoldShown());
}

// Runs the shop with tap confirmation on. The switch is static and outlives the fixture, so the
// destructor turns it off again for the tests that follow.
class TapTwiceShopTest : public ShopTest {
protected:
    TapTwiceShopTest() : ShopTest(true) { DoubleClickChecker::EnableDoubleClick(); }
    ~TapTwiceShopTest() override { DoubleClickChecker::DisableDoubleClick(); }
};

TEST_F(TapTwiceShopTest, TheFirstTapShowsTheCardAndTheSecondBuys) {
    auto& buys = Watch(buyItem);
    Open();
    TapNode(*Shop().ItemSlot(0)->GetParts().buyButton);
    EXPECT_TRUE(buys.empty());
    EXPECT_EQ(Shop().CurrentSelectID(), std::optional<std::string>("SolarCell"));
    // Tapping another slot moves the selection and does not count as the second tap. Only the
    // repeated tap on slot 1 buys, which logs a single 1.
    TapNode(*Shop().ItemSlot(1)->GetParts().buyButton);
    EXPECT_TRUE(buys.empty());
    EXPECT_EQ(Shop().CurrentSelectID(), std::optional<std::string>("Dynamo"));
    TapNode(*Shop().ItemSlot(1)->GetParts().buyButton);
    EXPECT_EQ(buys, std::vector<int>{1});

    // The board peek gives the confirmation back as it found it.
    TapNode(Shop().GetParts().mapButton->GetNode());
    EXPECT_FALSE(DoubleClickChecker::NeedDoubleClick());
    EXPECT_FALSE(Shop().CurrentSelectID());
    TapNode(Shop().GetParts().mapCloseButton->GetNode());
    EXPECT_TRUE(DoubleClickChecker::NeedDoubleClick());
}

} // namespace
} // namespace Torv
