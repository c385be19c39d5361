/*
 * Covers how items are added, resumed from saved data and removed, including removal from inside
 * one of their own abilities. A bonus on a farm makes visible whether an item's abilities are
 * active.
 */
#include "BoardFixture.h"

namespace Torv::App::InGame::Model {
namespace {

using ItemTest = BoardFixture;

TEST_F(ItemTest, AnItemMayConsumeItselfAndItsIndexIsReused) {
    ItemManager& items = *context.ItemManager;
    GiveItem({});
    // Captured by reference below. It is still empty while the item is being set up and is read
    // only when the stage ends.
    Handle<ItemBase> ticket;
    ticket = GiveItem(
        {DefineAbility(Effect::WorkRewordUp, "5", Target::FacilityAll), DefineScript([&](LandTile*, auto& bag) {
             context.OnStageEndObservable.Subscribe([&] { trace.push_back(items.RemoveItem(ticket.Get())->ID()); })
                 .AddTo(bag);
         })});
    GiveItem({});
    FacilityBase* farm = Place("Farm");
    // Removal is announced while the item's bonus still applies; only afterwards does the reward
    // drop to 10.
    const auto removal = context.OnRemoveItemSubject.Subscribe([&] { EXPECT_EQ(farm->Status().WorkReward, 15); });

    EndStage();
    EXPECT_THAT(trace, ElementsAre("Item1"));
    EXPECT_FALSE(ticket);
    EXPECT_EQ(farm->Status().WorkReward, 10);
    // Two items are left, so the new one gets index 2.
    EXPECT_EQ(items.AddItem("Item0", false)->Index(), 2);
    EXPECT_EQ(items.FindItemByID("Item0")->Index(), 0);
    // The record names each ID once: the consumed item stays in it, and the second Item0 adds no
    // entry.
    EXPECT_THAT(playData.PlayRecordData.itemList, ElementsAre("Item0", "Item1", "Item2"));
}

TEST_F(ItemTest, ResumedItemSkipsFacilitiesThatAreGone) {
    master.Item.ItemDataList.push_back({.ID = "Stamp"});
    const FacilityBase* farm = Place("Farm");
    // The saved entries are x, y and count. Tile (0, 0) is empty and (9, 9) is off the board, so
    // only the farm's count of 7 survives.
    const ItemBase* item = context.ItemManager->SetupContinueItem({"Stamp", 3, 4, {{0, 0, 1}, {2, 2, 7}, {9, 9, 1}}});
    EXPECT_EQ(item->PermanentAbilityCount2, 4);
    EXPECT_EQ(item->ApplyFacilityList().size(), 1u);
    EXPECT_EQ(item->FindApplyCount(farm), 7);

    const LogCapture log;
    EXPECT_EQ(context.ItemManager->SetupContinueItem({"Unknown"}), nullptr);
    EXPECT_THAT(log.Errors(), ElementsAre("アイテム：Unknownが見つかりませんでした"));
}

TEST_F(ItemTest, AnAbilityThatFailsToSetUpCostsItsItemNothingElse) {
    const std::string broken =
        DefineScript([](LandTile*, SubscriptionBag&) { throw std::out_of_range("TypeTargetValues[0] is missing"); });
    const std::string bonus = DefineAbility(Effect::WorkRewordUp, "5", Target::FacilityAll);
    FacilityBase* farm = Place("Farm");
    const LogCapture log;
    // The failing ability is listed first, so the bonus shows that set-up goes on after the
    // exception.
    const ItemBase* item = GiveItem({broken, bonus});
    ASSERT_NE(item, nullptr);
    EXPECT_THAT(log.Errors(), testing::SizeIs(1));
    EXPECT_FALSE(item->ContainsAbility(broken));
    EXPECT_EQ(farm->Status().WorkReward, 15);
}

} // namespace
} // namespace Torv::App::InGame::Model
