/*
 * Runs the reward ranking and the item bar in the rewards scene and samples rows, icons, counters
 * and texts at chosen times. Tasks are mostly spawned on the fixture's life and play on while the
 * test waits, so a test can look at an animation halfway. Ranking tests make rows with Add, give
 * them totals with Update and read the order back from the screen with Shown. Item bar tests
 * follow the queue that plays adds and removes in turn, and the payouts that fly from an icon to a
 * counter. Pause stops game time where a test must show that real time drives the animation.
 */
#include "RewardsFixture.h"

#include "core/settings/ItemSetting.h"
#include "ingame/board/rewards/RewardRankingViewController.h"

namespace Torv {
namespace {

using namespace App::InGame::View;
using App::InGame::Data::AddRewardRankingArgs;
using App::InGame::Data::RemoveRewardRankingArgs;
using App::InGame::Data::ResourceType;
using App::InGame::Data::UpdateRewardRankingArgs;
using App::InGame::Data::UseItemAbilityArgs;
using App::InGame::Data::UseItemAbilityType;

class BarAndRankingTest : public Testing::RewardsFixture {
protected:
    const std::string& ItemID(int index) const {
        // The call to at() throws for an index outside the master data. A negative index turns
        // into a huge unsigned one and throws as well.
        return App::Settings::ItemSetting::Instance()->ItemDataList.at(static_cast<std::size_t>(index)).ID;
    }

    void Add(Vec2Int tile, std::string facility = "EnergyFactory") {
        AddRewardRankingArgs args;
        args.FacilityData.TileIndex = tile;
        args.FacilityData.FacilityID = std::move(facility);
        // The task is spawned and not awaited, so several rows can be added in one frame and
        // animate together.
        life.Spawn(View<RewardRankingUIView>().AddRewardRanking(args));
    }

    void Update(Vec2Int tile, BigInteger change, BigInteger total) {
        // The change is the gain of this one update and the total is the sum that decides the
        // rank. The two are passed separately, so a test can give any pair.
        life.Spawn(View<RewardRankingUIView>().UpdateRewardRanking({tile, std::move(change), std::move(total)}));
    }

    /// The tiles of the rows shown, from the top.
    std::vector<Vec2Int> Shown() {
        std::vector<RewardRankingElementView*> rows;
        for (auto* row : View<RewardRankingUIView>().Rows()) {
            if (row->isAppear())
                rows.push_back(row);
        }
        // The order comes from where the rows stand, the highest y first, and not from the list's
        // own data. During a slide it gives a passing order, so tests wait for the slides to end
        // before they call it.
        std::ranges::sort(rows, [](auto* a, auto* b) {
            return a->rectTransform().AnchoredPosition().y > b->rectTransform().AnchoredPosition().y;
        });
        std::vector<Vec2Int> tiles;
        for (auto* row : rows)
            tiles.push_back(row->facilityData().TileIndex);
        return tiles;
    }
};

TEST_F(BarAndRankingTest, TheRankingShowsTheSevenBestInOrder) {
    auto& ranking = View<RewardRankingUIView>();
    // Eight rows for seven places, so one is always left over for the tests of entering and
    // leaving.
    for (int x = 0; x < 8; ++x)
        Add({x, 0});
    Wait(0.1f);
    EXPECT_TRUE(Shown().empty()); // nothing until a reward comes in

    // The totals run from 10 for (0, 0) to 17 for (7, 0), which makes (0, 0) the one left out.
    for (int x = 0; x < 8; ++x)
        Update({x, 0}, 10 + x, 10 + x);
    // The total of (1, 0) goes from 11 to 12. On a tie the row added first ranks higher, so (1, 0)
    // comes sixth and (2, 0) seventh.
    Update({1, 0}, 5, 12); // ties with (2, 0), which was added later
    Wait(0.6f);
    EXPECT_EQ(Shown(), (std::vector<Vec2Int>{{7, 0}, {6, 0}, {5, 0}, {4, 0}, {3, 0}, {1, 0}, {2, 0}}));
    EXPECT_FALSE(ranking.Row({0, 0})->GetNode().IsActive());

    Update({0, 0}, 90, 100); // the eighth passes them all and slides in
    Wait(0.6f);
    EXPECT_EQ(Shown().front(), (Vec2Int{0, 0}));
    EXPECT_EQ(Shown().size(), 7u);
    // The list is full, so the row at its end gives way: (2, 0), the loser of the tie at 12.
    EXPECT_FALSE(ranking.Row({2, 0})->GetNode().IsActive());

    // Removal deletes the row itself, so Row gives null afterwards, and the freed place goes back
    // to (2, 0), which was hidden but kept its total.
    life.Spawn(ranking.RemoveRewardRanking(RemoveRewardRankingArgs{{0, 0}}));
    Wait(0.6f);
    EXPECT_EQ(ranking.Row({0, 0}), nullptr);
    EXPECT_EQ(Shown().front(), (Vec2Int{7, 0}));
    EXPECT_EQ(Shown().back(), (Vec2Int{2, 0}));

    // A total of 0 hides a row without removing it. The loop starts at 1 because (0, 0) no longer
    // exists.
    for (int x = 1; x < 8; ++x)
        Update({x, 0}, 0, 0); // a new stage
    Wait(0.6f);
    EXPECT_TRUE(Shown().empty());
}

// Rows made before and after a change of language read alike.
TEST_F(BarAndRankingTest, RowNamesFollowAChangeOfLanguage) {
    // Collects the text of every label in the rows, amounts included, so the checks count a name
    // and do not compare whole lists.
    const auto names = [&] {
        std::vector<std::string> texts;
        for (auto* row : View<RewardRankingUIView>().Rows())
            for (const Label* label : row->GetNode().GetAllInChildren<Label>())
                texts.push_back(label->Text());
        return texts;
    };
    Add({0, 0});
    Update({0, 0}, 10, 10);
    Wait(0.6f);
    ASSERT_TRUE(std::ranges::count(names(), "Power Plant"));

    // The first row exists before the switch and the second is made after it. A count of 2 needs
    // the old row to be translated again as well.
    Localization::Select(Locale::Japanese);
    Add({1, 0}, "EnergyFactory");
    Update({1, 0}, 5, 5);
    Wait(0.6f);
    EXPECT_EQ(std::ranges::count(names(), "発電所"), 2);
    EXPECT_EQ(std::ranges::count(names(), "Power Plant"), 0);
    // The selected language is global state, so it is set back for the tests that run later in the
    // same process.
    Localization::Select(Locale::English);
}

TEST_F(BarAndRankingTest, TheControllerHandsEachCallToTheListAndEndsWithIt) {
    auto& ranking = View<RewardRankingUIView>();
    RewardRankingViewController controller(ranking);
    AddRewardRankingArgs args;
    args.FacilityData.TileIndex = {3, 1};
    args.FacilityData.FacilityID = "EnergyFactory";
    Task<> add = controller.AddRewardRanking(args);
    // Checked before any wait: the row must exist as soon as the call returns, while the task
    // itself ends later.
    EXPECT_NE(ranking.Row({3, 1}), nullptr);
    Wait(0.6f);
    EXPECT_TRUE(add.IsDone());
    life.Spawn(controller.UpdateRewardRanking({{3, 1}, 20, 20}));
    Wait(0.6f);
    EXPECT_EQ(Shown(), (std::vector<Vec2Int>{{3, 1}}));
    life.Spawn(controller.RemoveRewardRanking(RemoveRewardRankingArgs{{3, 1}}));
    Wait(0.6f);
    EXPECT_EQ(ranking.Row({3, 1}), nullptr);
    // The view has a method of the same name that gives a stream of tapped tiles, but the
    // controller's one throws a logic_error.
    EXPECT_THROW((void)controller.OnShowTileInfo(), std::logic_error);
}

TEST_F(BarAndRankingTest, ARowThatComesBackMidSlideTakesItsNewPlaceAndNoOther) {
    auto& ranking = View<RewardRankingUIView>();
    for (int x = 0; x < 3; ++x)
        Add({x, 0});
    Update({0, 0}, 30, 30);
    Update({1, 0}, 20, 20);
    Update({2, 0}, 10, 10);
    Wait(0.6f);
    Update({1, 0}, 20, 40); // passes (0, 0), which starts down to the second place
    // The waits of 0.1 s are shorter than a slide, so each update arrives while the one before
    // still moves the row. A leftover slide could otherwise drag the row to its old second place.
    Wait(0.1f);
    Update({0, 0}, 0, 0); // leaves mid-slide...
    Wait(0.1f);
    Update({0, 0}, 50, 50); // ...and comes back on top
    Wait(1);
    EXPECT_EQ(Shown(), (std::vector<Vec2Int>{{0, 0}, {1, 0}, {2, 0}}));
    const auto rows = ranking.Rows();
    const float height = rows.front()->rectTransform().Size().y;
    for (auto* first : rows)
        for (auto* second : rows)
            if (first != second)
                EXPECT_GE(std::abs(first->rectTransform().AnchoredPosition().y -
                                   second->rectTransform().AnchoredPosition().y),
                          height)
                    << "rows overlap";
}

TEST_F(BarAndRankingTest, RowsSlideToTheirNewPlacesInSightAndNewOnesSlideInFromTheRight) {
    auto& ranking = View<RewardRankingUIView>();
    for (int x = 0; x < 8; ++x) {
        Add({x, 0});
        // The totals fall from 100 to 93, so the rows rank in the order they are added and (7, 0)
        // is the hidden eighth.
        Update({x, 0}, 100 - x, 100 - x);
    }
    Wait(1);
    RewardRankingElementView& climber = *ranking.Row({5, 0});
    RewardRankingElementView& newcomer = *ranking.Row({7, 0});
    Node& passed = ranking.Row({0, 0})->GetNode();
    // The resting places are read before the updates, because both rows start to move with them.
    const float height = climber.rectTransform().Size().y;
    const float restX = passed.AnchoredPosition().x;
    const float climberFrom = climber.rectTransform().AnchoredPosition().y;
    const float top = passed.AnchoredPosition().y;
    ASSERT_FALSE(newcomer.GetNode().IsActive());

    Update({5, 0}, 100, 200); // climbs to the top past five rows
    // With 200 and 153 the two rows take the first places above 100, and (6, 0) with 94 drops out
    // as the last.
    Update({7, 0}, 60, 153);  // comes in second from below the list, pushing the seventh out
    // One place is a row height plus the spacing, so the second place lies that far below the top.
    const float second = top - (height + ranking.m_spacing);
    // Read with no wait after Update, so this is the start of the slide: one row width to the
    // right of the resting x.
    const float newcomerFromX = newcomer.rectTransform().AnchoredPosition().x;
    EXPECT_FLOAT_EQ(newcomerFromX, restX + newcomer.rectTransform().Size().x);
    EXPECT_FLOAT_EQ(newcomer.rectTransform().AnchoredPosition().y, second); // at its height at once
    float climberY = climberFrom;
    float newcomerX = newcomerFromX;
    const float duration = RewardRankingElementView::k_defaultAnimationDuration;
    for (float time = 0; time < duration + 0.05f; time += 0.05f) {
        Wait(0.05f);
        // The climber and the five rows that it passes were all in sight before. They have to stay
        // opaque and in their column, moving in height alone.
        for (const Vec2Int tile : {Vec2Int{5, 0}, {0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}) {
            const Node& row = ranking.Row(tile)->GetNode();
            ASSERT_TRUE(row.IsActive() && row.Opacity() == 1) << "a row on show blinked at " << time;
            ASSERT_FLOAT_EQ(row.AnchoredPosition().x, restX);
        }
        const float y = climber.rectTransform().AnchoredPosition().y;
        ASSERT_GE(y, climberY) << "the climber slides up without a jump back";
        // The way to the top is five places, more than five heights. A jump would cover it in one
        // sample of 0.05 s, so less than two heights per sample tells a slide from a jump.
        ASSERT_LT(y - climberY, 2 * height) << "the climber slides rather than jumps";
        climberY = y;
        const float x = newcomer.rectTransform().AnchoredPosition().x;
        ASSERT_LE(x, newcomerX);
        newcomerX = x;
        ASSERT_FLOAT_EQ(newcomer.rectTransform().AnchoredPosition().y, second);
    }
    EXPECT_FLOAT_EQ(climberY, top);
    EXPECT_FLOAT_EQ(newcomerX, restX);
    // A row that climbs is drawn over the rows that it passes.
    EXPECT_GT(climber.GetNode().SiblingIndex(), passed.SiblingIndex());
    EXPECT_EQ(Shown(), (std::vector<Vec2Int>{{5, 0}, {7, 0}, {0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}));
    EXPECT_FALSE(ranking.Row({6, 0})->GetNode().IsActive());
}

TEST_F(BarAndRankingTest, ASlideInTakesHalfASecondOutCubic) {
    auto& ranking = View<RewardRankingUIView>();
    Add({1, 2});
    Update({1, 2}, 5, 5);
    Node& row = ranking.Row({1, 2})->GetNode();
    const float width = row.Size().x;
    // The row already stands at its starting point here, one width to the right of where it will
    // rest.
    const float from = row.AnchoredPosition().x;
    Wait(0.25f);
    // Out-cubic at half time is 1 - 0.5³ = 0.875, so after 0.25 s of 0.5 s the row has covered
    // 87.5% of its width. The tolerance is 5% of the width, which a linear slide at 50% would
    // miss.
    EXPECT_NEAR(row.AnchoredPosition().x, from - width * Evaluate(Ease::OutCubic, 0.5f), 0.05f * width);
    Wait(0.3f);
    EXPECT_FLOAT_EQ(row.AnchoredPosition().x, from - width);
}

TEST_F(BarAndRankingTest, ARowPulsesOnlyWhenItsTotalGrows) {
    auto& ranking = View<RewardRankingUIView>();
    Add({2, 3});
    Update({2, 3}, 40, 40);
    Wait(0.05f);
    Node& row = ranking.Row({2, 3})->GetNode();
    // The first total brings the row in at its normal size; the pulse belongs to a later rise.
    EXPECT_FLOAT_EQ(row.Scale().x, 1);
    Update({2, 3}, 40, 80);
    Wait(0.15f);
    EXPECT_GT(row.Scale().x, 1.1f);
    Wait(0.2f);
    // By now 0.35 s have passed since the rise, and the pulse must be back at exactly 1, or
    // repeated rises would leave the row enlarged.
    EXPECT_FLOAT_EQ(row.Scale().x, 1);
    EXPECT_EQ(ranking.Row({2, 3})->facilityData().TotalReward, 80);
}

TEST_F(BarAndRankingTest, ATapOnARowAsksForItsTile) {
    auto& ranking = View<RewardRankingUIView>();
    Add({4, 1});
    Update({4, 1}, 7, 7);
    std::vector<Vec2Int> asked;
    life.Add(ranking.OnShowTileInfo().Subscribe([&](Vec2Int tile) { asked.push_back(tile); }));
    Wait(0.2f); // still sliding in
    // The tap goes to the row's child while the row is still moving, so its tile must be reachable
    // before the slide ends.
    GetEngine().Tap(*ranking.Row({4, 1})->GetNode().Find("Back"));
    EXPECT_EQ(asked, (std::vector<Vec2Int>{{4, 1}}));
}

// The item bar

TEST_F(BarAndRankingTest, AddsAndRemovesPlayOneAtATime) {
    auto& bar = View<ItemViewManager>();
    life.Spawn(bar.AddItemTask(ItemID(0), 0));
    life.Spawn(bar.AddItemTask(ItemID(1), 1));
    life.Spawn(bar.RemoveItemTask(ItemID(0), 0));
    // One step starts the first task. The queue count includes the task that is playing, so it is
    // still 3.
    GetEngine().Step();
    EXPECT_EQ(bar.ItemCount(), 0); // the first icon still pops up unseen
    EXPECT_EQ(bar.QueuedCount(), 3u);
    Wait(0.35f);
    EXPECT_EQ(bar.ItemCount(), 1);
    EXPECT_EQ(bar.QueuedCount(), 2u); // the second icon is popping up
    Wait(0.35f);
    EXPECT_EQ(bar.ItemCount(), 1); // the first has left the bar at once, and is being shaken away
    // The indices close up after a removal: the second icon, added at 1, now answers at 0.
    EXPECT_EQ(bar.GetItem(0)->itemData()->ID, ItemID(1));
    EXPECT_EQ(bar.QueuedCount(), 1u);
    Wait(0.7f);
    EXPECT_EQ(bar.QueuedCount(), 0u);
    // An index past the end or below 0 gives null and does not throw.
    EXPECT_EQ(bar.GetItem(1), nullptr);
    EXPECT_EQ(bar.GetItem(-1), nullptr);
}

TEST_F(BarAndRankingTest, TheBarPagesByColumns) {
    auto& bar = View<ItemViewManager>();
    // With game time stopped the queue must still empty, so the icons' animations cannot depend on
    // the game speed.
    Pause();
    const int pageSize = bar.m_maxItemCountX * bar.m_maxItemCountY;
    // The loop includes pageSize itself and so adds one icon more than a page holds. With 4
    // columns of 2, for example, it would add 9, and the last would stand alone on the second
    // page.
    for (int i = 0; i <= pageSize; ++i)
        life.Spawn(bar.AddItemTask(ItemID(i), i));
    ASSERT_TRUE(GetEngine().StepUntil([&] { return bar.QueuedCount() == 0; }));
    // Adding an icon turns the bar to the page where it lands.
    EXPECT_EQ(bar.CurrentPage(), 1);
    EXPECT_FALSE(bar.GetItem(0)->GetNode().IsActive());
    EXPECT_TRUE(bar.GetItem(pageSize)->GetNode().IsActive());
    Node& prev = *GetEngine().Scenes().Find("Items/PrevPage");
    Node& next = *GetEngine().Scenes().Find("Items/NextPage");
    EXPECT_TRUE(prev.IsActive());
    EXPECT_FALSE(next.IsActive());

    ASSERT_TRUE(GetEngine().Tap(prev));
    EXPECT_EQ(bar.CurrentPage(), 0);
    const Vec2 first = bar.GetItem(0)->GetNode().AnchoredPosition();
    const Vec2 second = bar.GetItem(1)->GetNode().AnchoredPosition();
    // Icons fill a column from the top before the next begins, so the icon at index
    // m_maxItemCountY is the first of the second column: further right, at the same height as icon
    // 0.
    const Vec2 nextColumn = bar.GetItem(bar.m_maxItemCountY)->GetNode().AnchoredPosition();
    EXPECT_EQ(first.x, second.x);
    EXPECT_GT(first.y, second.y);
    EXPECT_GT(nextColumn.x, first.x);
    EXPECT_EQ(nextColumn.y, first.y);
    bar.PrevPage(); // nothing before the first page
    EXPECT_EQ(bar.CurrentPage(), 0);

    // A payout of an icon on another page flies from where the bar's first icon stands.
    bar.NextPage();
    auto& effects = View<RewordEffectManager>();
    // Icon 1 is on the first page while the second is shown, so its own node is hidden and cannot
    // serve as the start.
    life.Spawn(bar.UseItemAbilityTask(UseItemAbilityArgs(1, ItemID(1), UseItemAbilityType::GetToken1, 2)));
    // The flight is a child of the counter it flies to, so it is found under the end position,
    // right after the spawn.
    auto* flight = effects.EndPosition(TrailEffectType::Token1)->GetInChildren<RewordEffectView>();
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(flight->GetNode().WorldPosition(), bar.GetItem(0)->rectTransform().WorldPosition());

    // Removing the only icon of the last page while it is shown turns back to the page before.
    life.Spawn(bar.RemoveItemTask(ItemID(pageSize), pageSize));
    ASSERT_TRUE(GetEngine().StepUntil([&] { return bar.QueuedCount() == 0; }));
    EXPECT_EQ(bar.CurrentPage(), 0);
    EXPECT_FALSE(prev.IsActive());
    EXPECT_FALSE(next.IsActive());
}

TEST_F(BarAndRankingTest, APayoutCountsWhetherOrNotItsIconIsThere) {
    auto& bar = View<ItemViewManager>();
    auto& money = View<MoneyView>();
    auto& resources = View<ResourceView>();
    life.Spawn(bar.AddItemTask(ItemID(0), 0));
    // The icon is still queued: its payouts fly from the counter's own spot and count all the same.
    life.Spawn(bar.UseItemAbilityTask(UseItemAbilityArgs(0, ItemID(0), UseItemAbilityType::GetPartsResource, 3)));
    life.Spawn(bar.UseItemAbilityTask(UseItemAbilityArgs(0, ItemID(0), UseItemAbilityType::GetCoin, 250)));
    // The coin is reserved as soon as its payout starts, before it lands. The parts payout adds no
    // reservation to the money counter.
    EXPECT_EQ(money.ReservedCount, 1);
    Wait(2);
    EXPECT_EQ(resources.Count(ResourceType::Parts), 3);
    EXPECT_EQ(money.CurrentValue(), 250);
    EXPECT_EQ(money.ReservedCount, 0);

    // With the icon placed, the flight starts on it.
    life.Spawn(bar.UseItemAbilityTask(UseItemAbilityArgs(0, ItemID(0), UseItemAbilityType::GetCoin, 50)));
    Wait(2);
    EXPECT_EQ(money.CurrentValue(), 300);

    // A coin of the level pops in place, and may take money away.
    life.Spawn(bar.UseItemAbilityTask(UseItemAbilityArgs(UseItemAbilityType::GetCoin_LevelItem, -100, 0)));
    Wait(1);
    // The level's coin of -100 takes the 300 down to 200.
    EXPECT_EQ(money.CurrentValue(), 200);

    life.Spawn(bar.UseItemAbilityTask(UseItemAbilityArgs(0, ItemID(0), UseItemAbilityType::CountDown, 12345)));
    // A countdown writes on the icon and has no flight, so it is read without a wait. 12345 is
    // shortened to 12.3K.
    EXPECT_EQ(bar.GetItem(0)->CountdownText().Text(), "12.3K");
    EXPECT_TRUE(bar.GetItem(0)->CountdownText().GetNode().IsActive());
}

TEST_F(BarAndRankingTest, DevelopmentGainsPopOneUnitEveryEightTenths) {
    auto& bar = View<ItemViewManager>();
    auto& resources = View<ResourceView>();
    Pause();
    for (int i = 0; i < 4; ++i)
        life.Spawn(bar.UseItemAbilityTask(UseItemAbilityArgs(UseItemAbilityType::GetEnergyResource_Dev, 1, 0)));
    life.Spawn(bar.UseItemAbilityTask(UseItemAbilityArgs(UseItemAbilityType::GetFoodResource_Dev, 1, 0)));
    // The second energy pop starts at 0.8 s and ends at 1.7 s, so one unit has arrived by now.
    // Food has its own line and does not wait behind energy.
    Wait(1.0f); // one pop lasts 0.9 s
    EXPECT_EQ(resources.Count(ResourceType::Energy), 1);
    EXPECT_EQ(resources.Count(ResourceType::Food), 1);
    // The fourth pop starts at 2.4 s and ends at 3.3 s; the clock now stands at 3.4 s.
    Wait(0.8f * 3);
    EXPECT_EQ(resources.Count(ResourceType::Energy), 4);
}

} // namespace
} // namespace Torv
