/*
 * Checks the flights and pops that carry a payout to its counter, and the counters they end on. A
 * coin is reserved on the money counter, flies, and then lands, and the stage end waits until no
 * reservation is open. FlyCoin plays that sequence, and Watch turns the end of a task into a flag
 * that a test can read. DrawPlace and InkRect turn the scene into comparable values, for which
 * node is drawn above which and where letters stand. Most waits are placed just before or just
 * after the known end of an animation.
 */
#include "RewardsFixture.h"

#include "core/run/PlayData.h"
#include "core/save/UserData.h"
#include "engine/runtime/Palette.h"
#include "ingame/InGameLayout.h"
#include "ui/theme/Theme.h"

namespace Torv {
namespace {

using namespace App::InGame::View;
using App::InGame::Data::ResourceType;
using App::InGame::Data::UseItemAbilityArgs;
using App::InGame::Data::UseItemAbilityType;

using RewardsTest = Testing::RewardsFixture;

/// What the board does with a coin: reserve, fly, then add.
Task<> FlyCoin(MoneyView* money, RewordEffectManager* effects, BigInteger value) {
    // The reservation comes before the first suspension, so the counter knows of the coin from the
    // moment the task is spawned. The local object also closes it when the coroutine is destroyed
    // in flight.
    auto coin = money->Reserve();
    co_await effects->GetRewordEffectTask({0, 0}, value, TrailEffectType::Coin);
    coin.Land(value);
}

// The flag is set when the task completes and stays false if it is destroyed earlier. It must
// outlive the task, which writes through the pointer.
Task<> Watch(Task<> task, bool* done) {
    co_await std::move(task);
    *done = true;
}

TEST_F(RewardsTest, TheStageEndWaitsForEveryCoinInFlight) {
    auto& money = View<MoneyView>();
    auto& effects = View<RewordEffectManager>();
    Pause();
    life.Spawn(FlyCoin(&money, &effects, 300));
    Wait(0.5f);
    // The second coin starts 0.5 s after the first and so lands at about 2.2 s.
    life.Spawn(FlyCoin(&money, &effects, 45));
    EXPECT_EQ(money.ReservedCount, 2);
    bool isEnded = false;
    life.Spawn(Watch(money.StageEndTask(), &isEnded));

    // The clock stands at 1.85 s: the first coin is down, the second is 1.35 s into its flight and
    // still holds the stage end.
    Wait(1.35f); // the first coin, on real time, has landed after 1.7 s
    EXPECT_EQ(money.CurrentValue(), 300);
    EXPECT_EQ(money.ReservedCount, 1);
    EXPECT_FALSE(isEnded);
    // At 2.35 s the second coin has landed too, 300 + 45 = 345, and the last reservation is
    // closed.
    Wait(0.5f);
    EXPECT_EQ(money.CurrentValue(), 345);
    EXPECT_TRUE(isEnded);
    EXPECT_EQ(money.ReservedCount, 0);
    EXPECT_EQ(money.MoneyText().Text(), "345");
}

TEST_F(RewardsTest, AFlightThatFailsStillReleasesItsCoin) {
    auto& money = View<MoneyView>();
    auto& effects = View<RewordEffectManager>();
    {
        // A lifetime of its own, so that leaving the block destroys the flight 0.5 s in while the
        // test goes on.
        Lifetime flight;
        flight.Spawn(FlyCoin(&money, &effects, 500));
        Wait(0.5f);
        EXPECT_EQ(money.ReservedCount, 1);
    } // the flight's owner ends before it lands
    bool isEnded = false;
    life.Spawn(Watch(money.StageEndTask(), &isEnded));
    Wait(0.1f);
    EXPECT_TRUE(isEnded);
    // The reservation is given back but its 500 is not added, since the coroutine never reached
    // Land.
    EXPECT_EQ(money.CurrentValue(), 0);

    // A pop of nothing shows nothing and ends at once.
    bool isPopped = false;
    life.Spawn(Watch(effects.GetRewordEffectTask_Spot(0, TrailEffectType::Coin), &isPopped));
    EXPECT_TRUE(isPopped);
}

TEST_F(RewardsTest, FlightsKeepTheirLengthsWhateverTheGameSpeed) {
    auto& effects = View<RewordEffectManager>();
    Node& target = *effects.EndPosition(TrailEffectType::Resource2);
    struct Case {
        // A function and not a task, because a task runs once and each case is started anew for
        // both time scales.
        std::function<Task<>()> start;
        float seconds;
    };
    const Case cases[] = {
        {[&] { return effects.GetRewordEffectTask({0, 0}, 5, TrailEffectType::Resource2); }, 1.7f},
        {[&] { return effects.GetRewordEffectTask_Spot(-40, TrailEffectType::Resource2); }, 0.9f},
        {[&] { return effects.GetRewordEffectTask({0, 0}, 10, 40, {{5}, {150, 300}}, TrailEffectType::Resource2); },
         1.85f + 3 * 0.15f},
        {[&] { return effects.GetRewordEffectTask({0, 0}, 10, 40, {}, TrailEffectType::Resource2); }, 1.85f},
    };
    // Scale 0 would freeze a flight on game time and scale 4 would end it early, so passing at
    // both shows that it runs on real time.
    for (const float scale : {0.0f, 4.0f}) {
        Time::SetScale(scale);
        for (const Case& test : cases) {
            bool isDone = false;
            life.Spawn(Watch(test.start(), &isDone));
            // The two waits frame the end: a flight must still run 0.1 s before its length and be
            // done 0.1 s after it. The case with three raises lasts 1.85 + 3 × 0.15 = 2.3 s.
            Wait(test.seconds - 0.1f);
            EXPECT_FALSE(isDone) << test.seconds;
            Wait(0.2f);
            EXPECT_TRUE(isDone) << test.seconds;
            // The leftover views are counted one frame later, which gives removed nodes time to
            // leave the tree.
            GetEngine().Step();
            EXPECT_EQ(target.GetAllInChildren<RewordEffectView>().size(), 0u);
            EXPECT_EQ(target.GetAllInChildren<RewordBuffEffectView>().size(), 0u);
        }
    }
}

/// Where a node comes in the drawing: by its layer, then in tree order.
std::pair<int, int> DrawPlace(const Node& node) {
    // The nearest ancestor with a sort order sets the layer, the node itself included; without one
    // the layer is 0.
    int layer = 0;
    for (const Node* at = &node; at; at = at->Parent())
        if (at->SortOrder()) {
            layer = *at->SortOrder();
            break;
        }
    const Node* root = &node;
    while (root->Parent())
        root = root->Parent();
    int index = 0;
    int found = -1;
    // A lambda cannot name itself, so it is handed in as self. The index counts a parent before
    // its children: a root is 0, its first child 1, that child's child 2 and the root's second
    // child 3.
    const auto visit = [&](const auto& self, const Node& at) -> void {
        if (&at == &node)
            found = index;
        ++index;
        for (const Node* child : at.Children())
            self(self, *child);
    };
    visit(visit, *root);
    // Pairs compare by layer first and by tree position second, so a smaller pair is drawn earlier
    // and lies underneath.
    return {layer, found};
}

TEST_F(RewardsTest, AFlightPassesUnderTheWindowsAndEndsUnderItsCounterValue) {
    namespace Layout = App::InGame::Layout;
    auto& effects = View<RewordEffectManager>();
    for (const TrailEffectType type : {TrailEffectType::Coin, TrailEffectType::Resource1}) {
        life.Spawn(effects.GetRewordEffectTask({0, -200}, 18, type));
        const Node& target = *effects.EndPosition(type);
        auto* effect = target.GetInChildren<RewordEffectView>();
        ASSERT_NE(effect, nullptr);
        const Node& flight = effect->GetNode();
        // The counter is the panel that sets the target's layer.
        const Node* counter = &target;
        // Climbing needs some ancestor with a sort order; the loop has no other end.
        while (!counter->SortOrder())
            counter = counter->Parent();
        std::vector<const Label*> values;
        for (const Label* label : counter->GetAllInChildren<Label>())
            if (!label->GetNode().GetInParent<RewordEffectView>())
                values.push_back(label);
        ASSERT_FALSE(values.empty());

        Wait(0.6f); // risen over the board and waiting there
        // In the air the flight belongs between the two layers, above the workers and below the
        // choice windows.
        EXPECT_GT(DrawPlace(flight).first, Layout::k_workerLayer);
        EXPECT_LT(DrawPlace(flight).first, Layout::k_choiceLayer) << "a flight shows over the windows";
        Wait(0.8f); // arrived, and fading on the counter
        ASSERT_TRUE(flight.IsActiveInHierarchy());
        for (const Label* value : values)
            EXPECT_LT(DrawPlace(flight), DrawPlace(value->GetNode())) << "a flight ends over " << value->Text();
        // Its picture goes on into the counter's, and its number and plate, wider than a counter's slot, are gone:
        // they read as a part of the counter's number or of a neighbour's.
        const Vec2 offset = effect->Icon().GetNode().WorldPosition() - target.WorldPosition();
        EXPECT_LT(std::abs(offset.x) + std::abs(offset.y), 2.0f);
        EXPECT_FALSE(effect->ValueText().GetNode().IsActiveInHierarchy());
        EXPECT_FALSE(effect->m_backPlate->GetNode().IsActiveInHierarchy());
        Wait(0.5f);
    }

    // A pop on the counter itself shows over it.
    life.Spawn(effects.GetRewordEffectTask_Spot(-1, TrailEffectType::Coin));
    auto* spot = effects.EndPosition(TrailEffectType::Coin)->GetInChildren<RewordEffectView>();
    ASSERT_NE(spot, nullptr);
    // A pop is the opposite of a flight's end: it plays on the counter and must be drawn after the
    // money text to be seen.
    EXPECT_GT(DrawPlace(spot->GetNode()), DrawPlace(View<MoneyView>().MoneyText().GetNode()));
}

TEST_F(RewardsTest, ANegativeAmountShowsInTheMinusColour) {
    auto& effects = View<RewordEffectManager>();
    life.Spawn(effects.GetRewordEffectTask_Spot(-1200, TrailEffectType::Coin));
    auto* effect = effects.EndPosition(TrailEffectType::Coin)->GetInChildren<RewordEffectView>();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->ValueText().GetColor(), Theme::k_red);
    EXPECT_EQ(effect->ValueText().Text(), "-1200");
}

TEST_F(RewardsTest, BuffTextsReadAsRaisesInTheirColours) {
    Node& node = GetEngine().Scenes().Root().AddChild();
    auto& buff = node.Add<RewordBuffEffectView>(node.Add<Label>());
    // A multiplier comes in percent and drops trailing zeros: 199 reads ×1.99, 200 reads ×2 and
    // 150 reads ×1.5. The values stand on both sides of the colour steps, 199 against 200 and 299
    // against 300.
    const std::tuple<int, bool, std::string, PaletteEntry> cases[] = {
        {5, false, "+5", PaletteEntry::WhiteTextColor}, {199, true, "×1.99", PaletteEntry::Green},
        {200, true, "×2", PaletteEntry::Blue},          {299, true, "×2.99", PaletteEntry::Blue},
        {300, true, "×3", PaletteEntry::Orange},        {150, true, "×1.5", PaletteEntry::Green},
    };
    for (const auto& [value, isMul, text, color] : cases) {
        // One view is set up again for each case, so Setup must replace both the text and the
        // colour of the case before.
        buff.Setup(value, isMul);
        EXPECT_EQ(buff.Text().Text(), text);
        EXPECT_EQ(buff.Text().GetColor(), Palette::Get(color)) << text;
    }
}

TEST_F(RewardsTest, ThreeBuffsPopToTheSidesAndTheLastStraightUp) {
    auto& effects = View<RewordEffectManager>();
    Pause();
    Node& target = *effects.EndPosition(TrailEffectType::Coin);
    life.Spawn(effects.GetRewordEffectTask({0, 0}, 100, 250, {{10, 20}, {150}}, TrailEffectType::Coin));
    // All three raises exist as soon as the flight starts, though they pop later. The additions
    // come first in the list and the multiplier last.
    auto buffs = target.GetAllInChildren<RewordBuffEffectView>();
    ASSERT_EQ(buffs.size(), 3u);
    // The start is taken before the pops, so the expected values are plain offsets: 66 to the
    // right, 66 to the left and none for the last.
    const float startX = buffs[0]->GetNode().AnchoredPosition().x;
    Wait(0.3f + 0.3f + 0.5f); // the first jump, the three launches, the last pop
    const float expected[] = {66, -66, 0};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(buffs[i]->GetNode().AnchoredPosition().x - startX, expected[i], 1.0f) << i;
    EXPECT_EQ(buffs[2]->Text().Text(), "×1.5");
}

/// Where a label's letters stand, in world units; empty for no text.
Rect InkRect(Label& label) {
    const TextLayout& layout = label.Layout();
    // The empty rectangle lets a label without text take part in the overlap check without hitting
    // anything.
    if (layout.characters.empty())
        return {};
    const Rect box = label.GetNode().WorldRect();
    // Layout positions are in the label's own units. The ratio of world width to own width
    // converts them, for height as well.
    const float scale = box.width / label.GetNode().Size().x;
    // The bounds start inside out, so the first character sets both. For floats lowest() is the
    // most negative value, while min() would be a tiny positive one.
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};
    for (const PlacedCharacter& placed : layout.characters) {
        // A character's x is its left edge and its y the middle of its line, so half the font size
        // is added above and below.
        low = {std::min(low.x, placed.position.x), std::min(low.y, placed.position.y - layout.fontSize / 2)};
        high = {std::max(high.x, placed.position.x + placed.width),
                std::max(high.y, placed.position.y + layout.fontSize / 2)};
    }
    return Rect::FromMinMax(box.Min() + low * scale, box.Min() + high * scale);
}

TEST_F(RewardsTest, PayoutsOfOneTileThatComeTogetherNeverPrintOverOneAnother) {
    auto& effects = View<RewordEffectManager>();
    Node& target = *effects.EndPosition(TrailEffectType::Coin);
    const Vec2 tile{0, -200};
    // Five raises on one payout, and two more payouts of the tile while it still shows.
    life.Spawn(effects.GetRewordEffectTask(tile, 10, 95, {{5, 9, 12}, {150, 200}}, TrailEffectType::Coin));
    Wait(0.25f);
    life.Spawn(effects.GetRewordEffectTask(tile, 18, TrailEffectType::Coin));
    Wait(0.25f);
    // This payout shares the tile but goes to another counter, so its views hang under another
    // node and both trees have to be searched.
    life.Spawn(effects.GetRewordEffectTask(tile, 4, TrailEffectType::Resource1));
    Node& resources = *effects.EndPosition(TrailEffectType::Resource1);
    for (int frame = 0; frame < 90; ++frame) {
        GetEngine().Step();
        std::vector<Label*> shown;
        for (Node* root : {&target, &resources}) {
            // Looks at the flights in sight that hold a rest area; the raises below count while
            // their colour is clearly visible.
            for (RewordEffectView* effect : root->GetAllInChildren<RewordEffectView>())
                if (effect->GetNode().IsActiveInHierarchy() && effect->RestArea())
                    shown.push_back(&effect->ValueText());
            for (RewordBuffEffectView* buff : root->GetAllInChildren<RewordBuffEffectView>())
                if (buff->GetNode().IsActiveInHierarchy() && buff->Text().GetColor().a > 0.1f)
                    shown.push_back(&buff->Text());
        }
        // Starting j after i checks each pair once, so four texts make six comparisons in a frame.
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                ASSERT_TRUE(InkRect(*shown[i]).Intersect(InkRect(*shown[j])).IsEmpty())
                    << '"' << shown[i]->Text() << "\" over \"" << shown[j]->Text() << "\" in frame " << frame;
    }
}

// The money counter

TEST_F(RewardsTest, AContinuedRunStartsFromItsSavedTotals) {
    auto& playData = *App::InGame::Data::PlayData::Instance();
    auto& userData = *App::UserData::Instance();
    userData.InterruptionData.emplace();
    userData.InterruptionData->currentMoney = BigInteger("12345678");
    // The counts are stored by resource type, and the 9 in the last slot comes back as Food.
    userData.InterruptionData->resourceCount = {4, 0, 9};
    playData.IsContinue = true;
    auto& money = View<MoneyView>();
    auto& resources = View<ResourceView>();
    BigInteger published;
    // The subscription comes before Setup, so the restored total has to arrive as a published
    // value.
    life.Add(money.DisplayValue().Subscribe([&](const BigInteger& value) { published = value; }));
    money.Setup();
    resources.Setup();
    EXPECT_EQ(published, BigInteger("12345678"));
    EXPECT_EQ(money.MoneyText().Text(), "12.3M");
    EXPECT_EQ(resources.Count(ResourceType::Food), 9);

    // 12345678 - 345678 = 12000000. SetMoney changes the total directly, without Reserve and Land.
    money.SetMoney(-345678);
    EXPECT_EQ(published, 12000000);
    // A count pushed down to -1 here would be back at 0 after the next Reserve, and the stage end
    // would not wait for that coin.
    EXPECT_EQ(money.ReservedCount, 0) << "an amount added without a reservation closes none";
    // So the next coin in flight still holds up the stage end.
    auto coin = money.Reserve();
    bool isEnded = false;
    life.Spawn(Watch(money.StageEndTask(), &isEnded));
    Wait(0.1f);
    EXPECT_FALSE(isEnded);
    // Landing adds the 8 and closes the last reservation, which lets the stage end finish.
    coin.Land(8);
    Wait(0.1f);
    EXPECT_TRUE(isEnded);
    EXPECT_EQ(money.ReservedCount, 0);
    EXPECT_EQ(published, 12000008);
    // PlayData is a shared instance, so the flag is cleared for the tests that follow.
    playData.IsContinue = false;
}

} // namespace
} // namespace Torv
