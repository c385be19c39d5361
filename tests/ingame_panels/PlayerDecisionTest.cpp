/*
 * Plays a real run by taps and checks that the screens and the model agree after each decision.
 * The fixture loads the run and subscribes to the model's draws, redraws and stage ends, so `deal`
 * and `shopData` hold what the screens were given. A table of named cases drives the fixture's
 * helpers: wait for a draw or open a shop, choose something, then compare the board and counters
 * with the model. Each case runs with the tap-twice option off and on, and the helpers work out
 * how many taps a choice needs. A case must wait for a draw before it reads `deal` or touches a
 * card.
 */
#include "support/RunFixture.h"

#include "core/settings/FacilitySetting.h"
#include "core/settings/GroundSetting.h"
#include "core/text/TextTable.h"
#include "ingame/board/tiles/TileSelectView.h"
#include "ingame/panels/draw/FacilitySelectView.h"
#include "ingame/panels/draw/SpecialFacilitySelectView.h"
#include "ingame/panels/pickers/ReplaceTileSelectView.h"
#include "ui/input/DoubleClickChecker.h"

namespace Torv::Testing {
namespace {

using namespace App::InGame;
using namespace App::InGame::Data;
using Model::LandTile;
using View::FacilitySelectView;
namespace Settings = App::Settings;
namespace TextTable = App::TextTable;
using View::ShopItemUI;
using View::ShopView;

/// Every decision that the player takes on the choice screens, taken by taps on the real game, with the tap-twice
/// option on and off; after each, the board and the counters must show what the model holds.
class PlayerDecisionTest : public RunFixture, public ::testing::WithParamInterface<std::tuple<int, bool>> {
public:
    using RunFixture::IsPaused;
    using RunFixture::IsRunning;
    using RunFixture::Logic;
    using RunFixture::Play;
    using RunFixture::View;

    // The cases put the facility or ground that they will move, overwrite or remove on `k_a`, the
    // partner of a merge or swap on `k_b`, and use `k_c` as the free tile for placing.
    static constexpr Vec2Int k_a{0, 0};
    static constexpr Vec2Int k_b{1, 0};
    static constexpr Vec2Int k_c{2, 2};

    void SetUp() override {
        tapTwice = std::get<1>(GetParam());
        // The option is set before the run loads, and checked afterwards, because loading must not
        // put it back to another value.
        DoubleClickChecker::m_enabled = tapTwice;
        LoadRun();
        ASSERT_EQ(DoubleClickChecker::m_enabled, tapTwice);
        // First deals and redraws come by separate events but land in the same field, so `deal` is
        // the latest one whichever way it came. The copy shares its entries through pointers.
        drawSubscription =
            Logic()->SendUpgradeFacilityInfo().Subscribe([this](const UpgradeFacilityArgs& args) { deal = args; });
        redrawSubscription =
            Logic()->SendReLotteryFacilityInfo().Subscribe([this](const UpgradeFacilityArgs& args) { deal = args; });
        stageEndSubscription = Logic()->OnStageEnd().Subscribe([this](const StageEndArgs& args) {
            // The shop's offers are a shared object, so `onShopData` can rewrite them in place
            // while the event is being handled. A stage end may carry no shop data, and then the
            // hook is not called.
            shopData = args.ShopData;
            if (onShopData && shopData)
                onShopData(*shopData);
        });
    }

    // The flag is static and outlives the fixture, so it is switched off for whatever test runs
    // next in the same process.
    void TearDown() override { DoubleClickChecker::m_enabled = false; }

    // The case table below plays through these.

    // The screens.
    FacilitySelectView& Draw() { return View<FacilitySelectView>(); }
    ShopView& Shop() { return View<ShopView>(); }
    View::TileViewManager& Board() { return View<View::TileViewManager>(); }
    Node& Cell(Vec2Int tile) { return Board().GetTile(tile)->GetNode(); }
    Node& DrawButton(const char* name) { return *Draw().GetParts().buttonUIGroup->Find(name); }
    // Takes a position in the row of cards, not an entry index; SlotOf converts one into the
    // other. A position past the end throws.
    Node& CardOf(int slot) { return *Draw().Cards().at(static_cast<std::size_t>(slot))->GetParts().rect; }
    // Asks for activity in the hierarchy, since the button group can be active itself while a
    // hidden parent keeps it off the screen.
    bool IsDrawOpen() { return Draw().GetParts().buttonUIGroup->IsActiveInHierarchy(); }
    bool IsShopOpen() { return Shop().GetParts().shopViewRoot->IsActiveInHierarchy(); }
    const LandTile& ModelTile(Vec2Int tile) { return *Logic()->Context().Tiles.At(tile); }
    int Tokens(TokenType type) { return Play().TokenCount[static_cast<std::size_t>(type)]; }

    /// Steps until a draw's controls are up, answering messages on the way.
    void WaitForDraw() {
        // The condition does the tapping as well as the check, so a message that comes up at any
        // step of the wait is answered and cannot hold up the draw.
        ASSERT_TRUE(GetEngine().StepUntil(
            [&] {
                TapIfShown(k_messageButton);
                return IsDrawOpen();
            },
            30));
    }

    /// Skips the stage's first draw, and gives the player tokens for the next draws; a draw's buttons take the
    /// counts that it opens with.
    void SkipFirstDraw() {
        WaitForDraw();
        SkipDraw();
        GiveTokens(TokenType::FacilityRelottery, 20);
        GiveTokens(TokenType::FacilityReplace, 5);
    }

    /// Skips the open draw and steps until the stage runs again.
    void SkipDraw() {
        ASSERT_TRUE(GetEngine().Tap(DrawButton("Skip")));
        ASSERT_TRUE(GetEngine().StepUntil([&] { return IsRunning(); }, 5));
    }

    /// Taps a target as often as the tap-twice option asks of it: twice when `gated` (a screen wants confirmation)
    /// and the option is on, else once; `done` must hold only after the last tap.
    void Choose(Node& target, const std::function<bool()>& done, bool gated = true) {
        // With the option on, a gated choice takes 2 taps: the loop makes tap 1, waits 0.2 seconds
        // so that a wrong early answer can show, and the code after it makes tap 2. With `gated`
        // false or the option off, the loop does not run and a single tap must do.
        const int taps = gated && tapTwice ? 2 : 1;
        for (int tap = 1; tap < taps; ++tap) {
            ASSERT_TRUE(GetEngine().Tap(target)) << target.Name();
            GetEngine().StepSeconds(0.2f);
            ASSERT_FALSE(done()) << target.Name() << " answered its first tap";
        }
        // A failed assertion leaves this helper alone, as in any void subroutine of a test, and
        // the case that called it goes on.
        ASSERT_TRUE(GetEngine().Tap(target)) << target.Name();
        ASSERT_TRUE(GetEngine().StepUntil(done, 3)) << target.Name() << " did not answer";
    }

    /// Puts a facility on the board, the cell first and then the model, as a capsule does.
    void Build(Vec2Int tile, const std::string& id) {
        // The cell's task is started on `life` and not awaited, so the model gets the facility
        // right after it; the steps that follow carry the task on.
        life.Spawn(Board().GetTile(tile)->SetFacilityTask(id, 1));
        Logic()->AddFacility(tile.x, tile.y, id);
    }
    void BuildGround(Vec2Int tile, const std::string& id) {
        life.Spawn(Board().GetTile(tile)->SetGroundTask(id));
        Logic()->AddGround(tile.x, tile.y, id);
    }
    void GiveTokens(TokenType type, int count) {
        // The model's count and the shown counter are raised together, because nothing else
        // carries this gift to the view and ExpectAgreement compares the two. The count is added,
        // so repeated calls pile up.
        Play().TokenCount[static_cast<std::size_t>(type)] += count;
        View<View::TokenView>().AddCount(type, count);
    }

    /// Counters, item bar, and per cell the facility (its ID and level) and the ground.
    void ExpectAgreement() {
        // The views follow the model with some delay, so they get time to settle before they are
        // read.
        GetEngine().StepSeconds(1.5f);
        ExpectViewsAgreeWithModel(false);
        const auto& tiles = Logic()->Context().Tiles;
        for (int x = 0; x < tiles.Width(); ++x)
            for (int y = 0; y < tiles.Height(); ++y) {
                const LandTile& model = *tiles.At(x, y);
                const View::TileView& cell = *Board().GetTile({x, y});
                // Ground is compared by its presence. The facility's ID and level are compared
                // where both sides have one, which also keeps both pointers from being read while
                // null.
                EXPECT_EQ(cell.HasGround(), model.Ground() != nullptr) << x << ", " << y;
                if (model.Facility() && cell.FacilityLevel()) {
                    EXPECT_EQ(cell.FacilityLevel()->FacilityID, model.Facility()->ID()) << x << ", " << y;
                    EXPECT_EQ(cell.FacilityLevel()->Level, model.Facility()->CurrentLevel()) << x << ", " << y;
                }
            }
    }

    /// The slot of a card that may go on `tile`, and the level it would have there; none when no card may.
    std::optional<std::pair<int, int>> CardFor(Vec2Int tile,
                                               const std::function<bool(const ChoiceFacilityData&)>& also) {
        for (const auto* card : Draw().Cards()) {
            // Absent entries have no card, so the entry is found by the card's own index and not
            // by counting cards.
            const auto& entry = *deal.FacilityDataList.at(static_cast<std::size_t>(card->Index()));
            // The placeable tiles and the placed statuses are parallel lists. With tiles {(1, 0),
            // (2, 2)} and tile (2, 2), `at` is 1 and the level comes from status 1. A tile that is
            // not listed gives `at` equal to the size, which the next check turns away.
            const auto at = std::ranges::find(entry.PlaceableTileIndex, tile) - entry.PlaceableTileIndex.begin();
            if (at < std::ssize(entry.PlaceableTileIndex) && also(entry))
                return std::pair{card->Index(), entry.PlacedFacilityStatus.at(static_cast<std::size_t>(at)).Level};
        }
        return std::nullopt;
    }
    /// Taps the hold mark of a card that shows one and whose facility passes `wanted`, re-drawing with the player's
    /// tokens until a deal has such a card; null, and a failure, when none came.
    View::FacilitySelectUI*
    HoldCard(const std::function<bool(const Settings::FacilitySetting::FacilityData&)>& wanted) {
        // Each round looks for a fitting card and else redraws. The loop ends with a card held,
        // with no redraw token left, or with a redraw that fails to show in time; the last two
        // report a failure.
        while (true) {
            const auto& cards = Draw().Cards();
            const auto card = std::ranges::find_if(cards, [&](const auto* card) {
                const auto* row = Settings::FacilitySetting::Instance()->FindFacilityData(card->FacilityData()->ID);
                // All three must hold: the card shows the mark, its ID has a row in the settings,
                // and that row passes the caller's test. The null check comes first because
                // `wanted` takes a reference.
                return card->IsHoldMarkShown() && row && wanted(*row);
            });
            if (card != cards.end()) {
                if (!GetEngine().Tap(*(*card)->GetParts().holdImage)) {
                    ADD_FAILURE() << "the hold mark cannot be tapped";
                    return nullptr;
                }
                // The card belongs to the screen, which shows other facilities after the next
                // deal. Callers therefore read its index while the draw is still open.
                return *card;
            }
            if (Tokens(TokenType::FacilityRelottery) < 1)
                break;
            // The address of the first entry identifies the old deal. IDs would not do, because a
            // redraw may deal the same facility again.
            const auto* dealt = deal.FacilityDataList.empty() ? nullptr : deal.FacilityDataList.front().get();
            // The new deal has come when the cards show it.
            const auto isDealt = [&] {
                // The event may arrive before the screen has caught up. A tap is right only when
                // the deal is another one, the controls are up, there is a card for each entry and
                // each card shows its entry's ID.
                const auto& shown = Draw().Cards();
                return !deal.FacilityDataList.empty() && deal.FacilityDataList.front().get() != dealt && IsDrawOpen() &&
                       std::ssize(shown) == std::ssize(deal.FacilityDataList) &&
                       std::ranges::all_of(shown, [&](const auto* c) {
                           return c->FacilityData()->ID == deal.FacilityDataList.at(c->Index())->ID;
                       });
            };
            if (!GetEngine().Tap(DrawButton("Relottery")) || !GetEngine().StepUntil(isDealt, 5))
                break;
            // The cards already show the new deal here; the extra second lets them come to rest
            // before one is tapped.
            GetEngine().StepSeconds(1);
        }
        ADD_FAILURE() << "no card of the facility wanted can be held";
        return nullptr;
    }
    View::FacilitySelectUI* HoldFirstHoldable() {
        return HoldCard([](const auto&) { return true; });
    }
    int SlotOf(int entry) {
        const auto& cards = Draw().Cards();
        // With cards for entries 0, 2 and 3, entry 2 is at position 1. An entry without a card
        // gives the number of cards, which CardOf refuses by throwing.
        return static_cast<int>(std::ranges::find_if(cards, [entry](auto* card) { return card->Index() == entry; }) -
                                cards.begin());
    }

    /// Chooses the card of `entry`, then the tile, and waits for the stage to run again.
    void Place(int entry, Vec2Int tile) {
        // The card has answered when the tile picker is up, and the tile when the stage runs
        // again. Both steps ask for confirmation when the option is on.
        Choose(CardOf(SlotOf(entry)), [&] { return View<View::TileSelectView>().GetParts().overlay.root->IsActive(); });
        Choose(Cell(tile), [&] { return IsRunning(); });
    }

    /// A replace from the open draw: the source, then the destination tile or a button; the draw comes back.
    void Replace(Vec2Int source, const std::function<void()>& destination) {
        // The count is taken before the button is tapped, so the check at the end covers the whole
        // replace, which must cost exactly one token whatever the destination was.
        const int before = Tokens(TokenType::FacilityReplace);
        auto& picker = View<View::ReplaceTileSelectView>();
        ASSERT_TRUE(GetEngine().Tap(DrawButton("Replace")));
        ASSERT_TRUE(GetEngine().StepUntil([&] { return picker.GetParts().overlay.root->IsActive(); }, 2));
        // The picker takes a single tap even with the option on, hence `false`. The source counts
        // as taken when the board accepts taps and the picker has moved on to asking for a
        // destination.
        Choose(
            Cell(source), [&] { return Board().GetTile(source) && Board().IsColliderEnabled() && SourceTaken(); },
            false);
        // The destination is a callback because it can be a tile or one of the remove buttons; in
        // either case the picker must close before the draw can come back.
        destination();
        ASSERT_TRUE(GetEngine().StepUntil([&] { return IsDrawOpen(); }, 5));
        EXPECT_EQ(Tokens(TokenType::FacilityReplace), before - 1);
    }
    bool SourceTaken() {
        // Either sign is enough: the prompt has changed to the second text, or the button that
        // removes ground has come out.
        const auto& prompt = View<View::ReplaceTileSelectView>().GetParts().overlay.prompt->Text();
        return prompt == TextTable::GetUIText("ReplacementLocationText2") ||
               View<View::ReplaceTileSelectView>().GetParts().removeGroundButton->GetNode().IsActive();
    }
    void ReplaceTo(Vec2Int dest) {
        Choose(
            Cell(dest), [&] { return !View<View::ReplaceTileSelectView>().GetParts().overlay.root->IsActive(); },
            false);
    }
    void ReplaceButton(TorvButton* button) {
        ASSERT_TRUE(GetEngine().Tap(button->GetNode()));
        ASSERT_TRUE(GetEngine().StepUntil(
            [&] { return !View<View::ReplaceTileSelectView>().GetParts().overlay.root->IsActive(); }, 2));
    }

    /// A second facility to swap with, neither fixed in place nor the one on `k_a`.
    static std::string OtherFacility(const std::string& not_) {
        // The first matching row in the settings is taken, so the choice is the same on every run
        // with the same settings.
        for (const auto& row : Settings::FacilitySetting::Instance()->FacilityDataList)
            if (row.ID != not_ && !row.IsStable && row.MaxLevel >= 2)
                return row.ID;
        throw std::logic_error("no second facility");
    }

    /// Opens the shop of the first stage's end and runs `step` while it is up.
    void InShop(const std::function<void()>& step) {
        // The closure refers to the caller's `step`, so it must not run after this method returns.
        // The money comes first, and a second passes before the step, so that the case starts from
        // counters that have settled.
        onShop = [&] {
            GiveTokens(TokenType::ShopMoney, 40);
            GetEngine().StepSeconds(1);
            step();
            ExpectAgreement();
        };
        // The shop comes at the end of a cleared stage, so the whole stage is played to reach it.
        // The two checks after it make sure that the shop was really visited and that the game
        // went on.
        ASSERT_TRUE(PlayStage(Outcome::Clear));
        EXPECT_TRUE(shopChecked);
        EXPECT_TRUE(IsRunning());
    }
    Node& BuyTarget(ShopItemUI* slot) { return *slot->GetParts().buyButton; }

    bool tapTwice = false;
    Lifetime life;
    UpgradeFacilityArgs deal;
    std::shared_ptr<ShopData> shopData;
    std::function<void(ShopData&)> onShopData;
    // Members are destroyed in reverse order, so the subscriptions go before the fields that their
    // callbacks write to.
    Subscription drawSubscription;
    Subscription redrawSubscription;
    Subscription stageEndSubscription;
};

using Step = void (*)(PlayerDecisionTest&);
// The step is a plain function pointer, so a case is a lambda without captures and reaches
// everything through the fixture passed to it. That is why the fixture's helpers, and those taken
// from its base, are public.
struct Decision {
    // The name becomes part of the test's name, so it must be unique in the table and keep to
    // letters, digits and underscores.
    const char* name;
    Step play;
};

// Each case leaves the game as a player would and checks the agreement on its way.
const Decision k_decisions[] = {
    {"PlaceOnAnEmptyTile",
     [](PlayerDecisionTest& t) {
         t.WaitForDraw();
         const auto card = t.CardFor(t.k_c, [](const auto&) { return true; });
         ASSERT_TRUE(card);
         // The ID is copied before placing, because the next event replaces `deal` and the index
         // would then point into another one.
         const std::string id = t.deal.FacilityDataList.at(card->first)->ID;
         t.Place(card->first, t.k_c);
         ASSERT_TRUE(t.ModelTile(t.k_c).Facility());
         EXPECT_EQ(t.ModelTile(t.k_c).Facility()->ID(), id);
         t.ExpectAgreement();
     }},
    {"LevelUp",
     [](PlayerDecisionTest& t) {
         // A held card comes back in the next deal, by when the same facility stands on the board.
         t.SkipFirstDraw();
         t.GiveTokens(TokenType::FacilityRelottery, 40);
         t.WaitForDraw();
         // The facility must have a second level to rise to and must not be fixed in place. Such a
         // card may take several redraws to turn up, hence the 40 tokens on top of the 20 already
         // given.
         const auto* held = t.HoldCard([](const auto& row) { return row.MaxLevel >= 2 && !row.IsStable; });
         ASSERT_TRUE(held);
         const int entry = held->Index();
         const std::string id = t.deal.FacilityDataList.at(entry)->ID;
         t.SkipDraw();
         // The facility is built between the two draws: after the hold, whose card tells which one
         // is needed, and before the next deal, which works out the levels from the board.
         t.Build(t.k_c, id);
         t.WaitForDraw();
         ASSERT_EQ(t.deal.FacilityDataList.at(entry)->ID, id);
         const auto raise = t.CardFor(t.k_c, [&](const ChoiceFacilityData& card) { return card.ID == id; });
         ASSERT_TRUE(raise);
         // The board has the facility at level 1, so the card for the same facility must promise
         // level 2 on that tile.
         EXPECT_EQ(raise->second, 2);
         t.Place(raise->first, t.k_c);
         EXPECT_EQ(t.ModelTile(t.k_c).Facility()->CurrentLevel(), 2);
         t.ExpectAgreement();
     }},
    {"Overwrite",
     [](PlayerDecisionTest& t) {
         t.SkipFirstDraw();
         t.Build(t.k_a, "ChickenFactory");
         t.WaitForDraw();
         // A card of the same facility would level up the one that stands there, so another ID is
         // asked for.
         const auto card = t.CardFor(t.k_a, [](const ChoiceFacilityData& c) { return c.ID != "ChickenFactory"; });
         ASSERT_TRUE(card);
         const std::string id = t.deal.FacilityDataList.at(card->first)->ID;
         t.Place(card->first, t.k_a);
         EXPECT_EQ(t.ModelTile(t.k_a).Facility()->ID(), id);
         t.ExpectAgreement();
     }},
    {"Skip",
     [](PlayerDecisionTest& t) {
         // The helper plays the very decision under test, so only its outcome is left to check.
         t.SkipFirstDraw();
         EXPECT_FALSE(t.Draw().GetParts().facilitySelectViewRoot->IsActive());
         t.ExpectAgreement();
     }},
    {"Redraw",
     [](PlayerDecisionTest& t) {
         t.SkipFirstDraw();
         t.WaitForDraw();
         const auto* first = t.deal.FacilityDataList.front().get();
         // Both values are read before the tap, since the new deal brings its own flag. A free
         // redraw must leave the count as it was, and any other takes one token.
         const bool isFree = t.deal.IsFreeRelottery;
         const int before = t.Tokens(TokenType::FacilityRelottery);
         ASSERT_TRUE(t.GetEngine().Tap(t.DrawButton("Relottery")));
         // The old draw is still open right after the tap, so waiting for an open draw would end
         // too soon; the flag in the new deal tells the two apart.
         ASSERT_TRUE(t.GetEngine().StepUntil(
             [&] { return t.deal.IsRelottery && t.IsDrawOpen() && !t.Draw().Cards().empty(); }, 5));
         EXPECT_NE(t.deal.FacilityDataList.front().get(), first);
         EXPECT_EQ(t.Tokens(TokenType::FacilityRelottery), isFree ? before : before - 1);
         for (const auto* card : t.Draw().Cards())
             EXPECT_EQ(card->FacilityData()->ID, t.deal.FacilityDataList.at(card->Index())->ID);
         t.ExpectAgreement();
         t.SkipDraw();
     }},
    {"Hold",
     [](PlayerDecisionTest& t) {
         t.WaitForDraw();
         const auto* held = t.HoldFirstHoldable();
         ASSERT_TRUE(held);
         const int entry = held->Index();
         const std::string id = t.deal.FacilityDataList.at(entry)->ID;
         t.GetEngine().StepSeconds(0.2f);
         // The entry is shared with the copy in `deal`, so a hold made after the deal arrived can
         // be read through it.
         EXPECT_TRUE(t.deal.FacilityDataList.at(entry)->IsHold);
         EXPECT_TRUE(held->IsHeld());
         t.SkipDraw();
         // The next deal keeps the held card in its place, marked.
         t.WaitForDraw();
         // The facility has to come back under the same entry index, not just somewhere in the
         // deal.
         EXPECT_EQ(t.deal.FacilityDataList.at(entry)->ID, id);
         EXPECT_TRUE(t.Draw().Cards().at(static_cast<std::size_t>(t.SlotOf(entry)))->IsHeld());
         t.SkipDraw();
         t.ExpectAgreement();
     }},
    {"CancelTheTilePick",
     [](PlayerDecisionTest& t) {
         t.WaitForDraw();
         auto& picker = t.View<View::TileSelectView>();
         const auto card = t.CardFor(t.k_c, [](const auto&) { return true; });
         ASSERT_TRUE(card);
         const int entry = card->first;
         const std::string id = t.deal.FacilityDataList.at(entry)->ID;
         t.Choose(t.CardOf(t.SlotOf(entry)), [&] { return picker.GetParts().overlay.root->IsActive(); });
         ASSERT_TRUE(t.GetEngine().Tap(picker.GetParts().cancelButton->GetNode()));
         // Cancelling must lead back to the same draw: the same card in its place, and the stage
         // still paused.
         ASSERT_TRUE(t.GetEngine().StepUntil([&] { return t.IsDrawOpen(); }, 3));
         EXPECT_EQ(t.Draw().Cards().at(static_cast<std::size_t>(t.SlotOf(entry)))->FacilityData()->ID, id);
         EXPECT_TRUE(t.IsPaused());
         t.ExpectAgreement();
         // The cards still ask for their confirmation as before.
         t.Place(entry, t.k_c);
         t.ExpectAgreement();
     }},
    {"Move",
     [](PlayerDecisionTest& t) {
         t.SkipFirstDraw();
         t.Build(t.k_a, "ChickenFactory");
         t.WaitForDraw();
         t.Replace(t.k_a, [&] { t.ReplaceTo(t.k_c); });
         EXPECT_FALSE(t.ModelTile(t.k_a).Facility());
         ASSERT_TRUE(t.ModelTile(t.k_c).Facility());
         EXPECT_EQ(t.ModelTile(t.k_c).Facility()->ID(), "ChickenFactory");
         t.ExpectAgreement();
         t.SkipDraw();
     }},
    {"Merge",
     [](PlayerDecisionTest& t) {
         t.SkipFirstDraw();
         t.Build(t.k_a, "ChickenFactory");
         t.Build(t.k_b, "ChickenFactory");
         t.WaitForDraw();
         t.Replace(t.k_a, [&] { t.ReplaceTo(t.k_b); });
         EXPECT_FALSE(t.ModelTile(t.k_a).Facility());
         ASSERT_TRUE(t.ModelTile(t.k_b).Facility());
         // Two facilities of the same ID at level 1 make one at level 2 on the destination, and
         // the source tile is left empty.
         EXPECT_EQ(t.ModelTile(t.k_b).Facility()->CurrentLevel(), 2);
         t.ExpectAgreement();
         t.SkipDraw();
     }},
    {"Swap",
     [](PlayerDecisionTest& t) {
         t.SkipFirstDraw();
         // The second facility must have another ID, because two equal ones would merge instead of
         // changing places.
         const std::string other = PlayerDecisionTest::OtherFacility("ChickenFactory");
         t.Build(t.k_a, "ChickenFactory");
         t.Build(t.k_b, other);
         t.WaitForDraw();
         t.Replace(t.k_a, [&] { t.ReplaceTo(t.k_b); });
         EXPECT_EQ(t.ModelTile(t.k_a).Facility()->ID(), other);
         EXPECT_EQ(t.ModelTile(t.k_b).Facility()->ID(), "ChickenFactory");
         t.ExpectAgreement();
         t.SkipDraw();
     }},
    {"RemoveAFacility",
     [](PlayerDecisionTest& t) {
         t.SkipFirstDraw();
         t.Build(t.k_a, "ChickenFactory");
         t.WaitForDraw();
         t.Replace(t.k_a,
                   [&] { t.ReplaceButton(t.View<View::ReplaceTileSelectView>().GetParts().removeFacilityButton); });
         EXPECT_FALSE(t.ModelTile(t.k_a).Facility());
         t.ExpectAgreement();
         t.SkipDraw();
     }},
    {"RemoveAGround",
     [](PlayerDecisionTest& t) {
         t.SkipFirstDraw();
         // Any ground will do here, so the first one in the settings is taken.
         t.BuildGround(t.k_a, Settings::GroundSetting::Instance()->GroundDataList.front().ID);
         t.WaitForDraw();
         t.Replace(t.k_a,
                   [&] { t.ReplaceButton(t.View<View::ReplaceTileSelectView>().GetParts().removeGroundButton); });
         EXPECT_FALSE(t.ModelTile(t.k_a).Ground());
         t.ExpectAgreement();
         t.SkipDraw();
     }},
    {"PeekAtTheBoardFromTheDraw",
     [](PlayerDecisionTest& t) {
         t.WaitForDraw();
         ASSERT_TRUE(t.GetEngine().Tap(t.DrawButton("Map")));
         t.GetEngine().Step(2);
         EXPECT_FALSE(t.Draw().GetParts().facilitySelectViewRoot->IsActive());
         // During the peek the board takes taps, so that tiles can be looked at; on return it must
         // stop, or taps meant for the cards could reach the tiles.
         EXPECT_TRUE(t.Board().IsColliderEnabled());
         ASSERT_TRUE(t.GetEngine().Tap(t.Draw().GetParts().cancelButton->GetNode()));
         t.GetEngine().Step(2);
         EXPECT_TRUE(t.IsDrawOpen());
         EXPECT_FALSE(t.Board().IsColliderEnabled());
         // The confirmation is back as it was: the card still wants its second tap.
         const auto card = t.CardFor(t.k_c, [](const auto&) { return true; });
         ASSERT_TRUE(card);
         t.Place(card->first, t.k_c);
         t.ExpectAgreement();
     }},
    {"BuyAnItem",
     [](PlayerDecisionTest& t) {
         t.InShop([&] {
             const auto items = std::ssize(t.Logic()->Context().ItemManager->Items());
             const int money = t.Tokens(TokenType::ShopMoney);
             ShopItemUI* slot = t.Shop().ItemSlot(0);
             ASSERT_TRUE(slot);
             t.Choose(t.BuyTarget(slot), [&] { return slot->IsSoldOut(); });
             EXPECT_EQ(std::ssize(t.Logic()->Context().ItemManager->Items()), items + 1);
             EXPECT_TRUE(t.shopData->ItemDataList.at(0).IsSoldOut);
             // The sold slot still knows its price, so it can be read after the purchase.
             EXPECT_EQ(t.Tokens(TokenType::ShopMoney), money - slot->Price());
         });
     }},
    {"BuyACapsule",
     [](PlayerDecisionTest& t) {
         // The hook is set before the stage is played, because the offers are made at its end. It
         // fixes the first special offer, so the case does not depend on what the shop happens to
         // draw.
         t.onShopData = [](ShopData& shop) { shop.SpecialDataList.at(0) = {.ID = "CommonCapsule", .Price = 3}; };
         t.InShop([&] {
             auto& capsule = t.View<View::SpecialFacilitySelectView>();
             // The shop gives way to the capsule's own screen, so the purchase counts as answered
             // only when that screen has both its buttons and its cards.
             t.Choose(t.BuyTarget(t.Shop().SpecialSlot(0)), [&] {
                 return capsule.GetParts().buttonUIGroup->IsActiveInHierarchy() && !capsule.Cards().empty();
             });
             EXPECT_FALSE(t.IsShopOpen());
             auto& picker = t.View<View::TileSelectView>();
             t.Choose(*capsule.Cards().front()->GetParts().rect,
                      [&] { return picker.GetParts().overlay.root->IsActive(); });
             // Place cannot be used here: it waits for the stage to run, but after this choice the
             // shop comes back. The model's tile tells that the choice was taken.
             t.Choose(t.Cell(t.k_c), [&] { return t.ModelTile(t.k_c).Facility() != nullptr; });
             ASSERT_TRUE(t.GetEngine().StepUntil([&] { return t.IsShopOpen(); }, 3));
         });
     }},
    {"BuyAGround",
     [](PlayerDecisionTest& t) {
         t.InShop([&] {
             ShopItemUI* slot = t.Shop().GroundSlot(0);
             ASSERT_TRUE(slot);
             // A ground goes straight to a tile, without cards in between, so the closing of the
             // shop is the sign that the purchase was accepted.
             t.Choose(t.BuyTarget(slot), [&] { return !t.IsShopOpen(); });
             t.Choose(t.Cell(t.k_c), [&] { return t.ModelTile(t.k_c).Ground() != nullptr; });
             EXPECT_EQ(t.ModelTile(t.k_c).Ground()->ID(), slot->ID);
             ASSERT_TRUE(t.GetEngine().StepUntil([&] { return t.IsShopOpen(); }, 3));
         });
     }},
    {"BuyEachToken",
     [](PlayerDecisionTest& t) {
         t.InShop([&] {
             for (const auto type : {TokenType::FacilityRelottery, TokenType::FacilityReplace}) {
                 ShopItemUI* slot = t.Shop().TokenSlot(static_cast<int>(type));
                 ASSERT_TRUE(slot);
                 const int before = t.Tokens(type);
                 t.Choose(t.BuyTarget(slot), [&] { return t.Tokens(type) > before; });
                 // The model's count rises first; the shown counter gets a second to follow before
                 // the two are compared.
                 t.GetEngine().StepSeconds(1);
                 EXPECT_EQ(t.View<View::TokenView>().Count(type), t.Tokens(type));
             }
         });
     }},
    {"HoldInTheShop",
     [](PlayerDecisionTest& t) {
         t.InShop([&] {
             ShopItemUI* slot = t.Shop().ItemSlot(1);
             ASSERT_TRUE(slot);
             // The first round sets the hold and the second takes it off again. The lock is tapped
             // directly and once per round, as it asks for no confirmation even with the option
             // on.
             for (const bool held : {true, false}) {
                 ASSERT_TRUE(t.GetEngine().Tap(*slot->GetParts().lockButton));
                 t.GetEngine().StepSeconds(0.2f);
                 EXPECT_EQ(t.shopData->ItemDataList.at(1).IsHold, held);
                 EXPECT_EQ(slot->IsHoldShown(), held);
             }
         });
     }},
    {"RedrawTheShop",
     [](PlayerDecisionTest& t) {
         t.InShop([&] {
             const int money = t.Tokens(TokenType::ShopMoney);
             const int price = t.shopData->RelotteryPrice;
             std::shared_ptr<ShopData> offers;
             // The fixture's `shopData` is filled at stage ends only, so the new offers are caught
             // by a subscription of this case's own. An empty answer leaves `offers` null, and the
             // wait below then fails.
             const Subscription answer = t.Logic()->SendReLotteryShopInfo().Subscribe(
                 [&](const std::optional<ShopRelotteryArgs>& args) { offers = args ? args->ShopData : nullptr; });
             ASSERT_TRUE(t.GetEngine().Tap(t.Shop().GetParts().replaceButton->GetNode()));
             ASSERT_TRUE(t.GetEngine().StepUntil([&] { return offers != nullptr; }, 3));
             t.GetEngine().StepSeconds(1.5f);
             EXPECT_EQ(t.Tokens(TokenType::ShopMoney), money - price);
             for (int index = 0; index < std::ssize(offers->ItemDataList); ++index)
                 if (ShopItemUI* slot = t.Shop().ItemSlot(index))
                     EXPECT_EQ(slot->ID, offers->ItemDataList[index].ID) << index;
         });
     }},
    {"AnUnaffordableOffer",
     [](PlayerDecisionTest& t) {
         t.onShopData = [](ShopData& shop) { shop.ItemDataList.at(0).Price = 999; };
         t.InShop([&] {
             ShopItemUI* slot = t.Shop().ItemSlot(0);
             ASSERT_TRUE(slot);
             EXPECT_TRUE(slot->IsUnaffordableShown());
             const auto items = std::ssize(t.Logic()->Context().ItemManager->Items());
             const int money = t.Tokens(TokenType::ShopMoney);
             // Two taps are made so that with the tap-twice option on the purchase is confirmed as
             // well, and is still refused.
             for (int tap = 0; tap < 2; ++tap) {
                 ASSERT_TRUE(t.GetEngine().Tap(t.BuyTarget(slot)));
                 t.GetEngine().StepSeconds(0.3f);
             }
             EXPECT_FALSE(slot->IsSoldOut());
             EXPECT_EQ(std::ssize(t.Logic()->Context().ItemManager->Items()), items);
             EXPECT_EQ(t.Tokens(TokenType::ShopMoney), money);
             EXPECT_TRUE(t.IsShopOpen());
         });
     }},
    {"PeekAtTheBoardFromTheShop",
     [](PlayerDecisionTest& t) {
         t.InShop([&] {
             ASSERT_TRUE(t.GetEngine().Tap(t.Shop().GetParts().mapButton->GetNode()));
             t.GetEngine().Step(2);
             EXPECT_FALSE(t.IsShopOpen());
             EXPECT_TRUE(t.Board().IsColliderEnabled());
             ASSERT_TRUE(t.GetEngine().Tap(t.Shop().GetParts().mapCloseButton->GetNode()));
             t.GetEngine().Step(2);
             EXPECT_TRUE(t.IsShopOpen());
             EXPECT_FALSE(t.Board().IsColliderEnabled());
             ShopItemUI* slot = t.Shop().ItemSlot(0);
             // Buying after the peek shows that the shop works as before and, with the option on,
             // asks for its second tap again.
             t.Choose(t.BuyTarget(slot), [&] { return slot->IsSoldOut(); });
         });
     }},
};

TEST_P(PlayerDecisionTest, ShowsWhatTheModelHolds) {
    k_decisions[std::get<0>(GetParam())].play(*this);
}

// The empty prefix keeps the test names short. The range leaves out its upper end, so the indices
// are those of the table, and a new case in the table is picked up without a change here. Each
// index is paired with both values of the option.
INSTANTIATE_TEST_SUITE_P(, PlayerDecisionTest,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(k_decisions))),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             // Index 0 with the option on gives "PlaceOnAnEmptyTile_TapTwice". The
                             // suffix is needed because names must differ within the suite and
                             // each case appears twice.
                             return std::string(k_decisions[std::get<0>(info.param)].name) +
                                    (std::get<1>(info.param) ? "_TapTwice" : "_OneTap");
                         });

} // namespace
} // namespace Torv::Testing
