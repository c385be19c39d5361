/*
 * Exercises the tile picker and the tile info panel on a 5 by 5 board with simulated taps and
 * hovers. The picker tests run with the tap-twice setting off and on: the constructor arranges the
 * board, the arguments and the choice, Open starts a pick and leaves its task pending in result,
 * and a test then taps, cancels or drops that task and reads the marks back from the cells. The
 * panel tests pass one of a few prepared tiles to Show and check the level, cursor, range and
 * cards that come up. Both fixtures get their views from the scene and hold plain pointers to
 * them.
 */
#include "BoardViewFixture.h"

#include "ingame/board/tiles/TileInfoPanelView.h"
#include "ingame/board/tiles/TileSelectView.h"
#include "ingame/cards/TextHyperLinkInfo.h"

namespace Torv::Testing {
namespace {

/// A draw's card for the first facility, placeable on the top row; (0, 0) already holds it.
class PickerTest : public BoardViewFixture, public ::testing::WithParamInterface<bool> {
protected:
    // GetParam may be read here because the framework sets the parameter before it constructs the
    // fixture.
    PickerTest() : BoardViewFixture(GetParam()) {
        picker = &SceneView<TileSelectView>();
        const auto& row = Facility();
        Place({0, 0}, row.ID);
        args.CurrentTileDataList = Data::Grid<Data::TileData>(5, 5);
        // The data grid has to agree with the facility just placed in the scene: (0, 0) holds the
        // same row at level 1.
        args.CurrentTileDataList.At(0, 0).Facility = Data::FacilityData{.ID = row.ID, .Status = {.Level = 1}};
        choice->ID = row.ID;
        // The two lists run in parallel, one status per placeable cell. At x = 0 the status is
        // level 2, an upgrade of the level 1 facility already there; at x = 3 it is level 1, a new
        // placement.
        for (int x = 0; x < 5; ++x) {
            choice->PlaceableTileIndex.push_back({x, 0});
            choice->PlacedFacilityStatus.push_back({.Level = x == 0 ? 2 : 1});
        }
    }

    // Setup is awaited, but the selection is not, since it ends only with a pick or a cancel and
    // would block here. The one step lets it start before a test sends input.
    void Open() {
        Await(picker->SetupTask(args, choice));
        result.emplace(picker->SelectTileAsync(args, choice));
        GetEngine().Step();
    }

    bool IsTapTwice() const { return GetParam(); }

    TileSelectView* picker = nullptr;
    Data::UpgradeFacilityArgs args;
    std::shared_ptr<Data::ChoiceFacilityData> choice = std::make_shared<Data::ChoiceFacilityData>();
    // Optional so that a test can destroy a pending pick with reset(). Declared last, it is also
    // destroyed first, while args and choice still exist.
    std::optional<Task<Vec2Int>> result;
};

TEST_P(PickerTest, PicksAPlaceableTileWithOneTapOrTwo) {
    Open();
    // The upgrade particle tells an upgrade from a new placement: (0, 0) would go to level 2, (1,
    // 0) is placeable but empty.
    EXPECT_TRUE(Tile({0, 0}).IsUpgradeParticleShown());
    EXPECT_FALSE(Tile({1, 0}).IsUpgradeParticleShown());

    // A tile where the facility may not go neither focuses nor picks.
    TapTile({2, 2});
    // The second tap matters under tap-twice, where a first tap could merely have focused the cell
    // and the second would confirm it.
    TapTile({2, 2});
    EXPECT_FALSE(result->IsDone());
    EXPECT_FALSE(Tile({2, 2}).IsCursorShown(0));

    TapTile({3, 0});
    // With tap-twice off this single tap ends the pick. With it on, the tap moves the focus and
    // the pick stays pending until the same cell is tapped again.
    EXPECT_EQ(result->IsDone(), !IsTapTwice());
    if (IsTapTwice()) {
        EXPECT_TRUE(Tile({3, 0}).IsCursorShown(0));
        GetEngine().Step();
        TapTile({3, 0});
    }
    ASSERT_TRUE(result->IsDone());
    EXPECT_EQ(result->Result(), (Vec2Int{3, 0}));
    EXPECT_FALSE(Tile({0, 0}).IsUpgradeParticleShown());
    EXPECT_FALSE(Tile({3, 0}).IsCursorShown(0));
    EXPECT_FALSE(DoubleClickChecker::NeedDoubleClick());
}

TEST_P(PickerTest, FocusOnAnUpgradeTileShowsTheUpgradedLevelsRange) {
    Open();
    // The tile itself is at level 1, so the expected range is looked up for level 2, the level the
    // pick would give.
    const auto* level2 = Settings::FacilityLevelSetting::Instance()->FindFacilityLevelData(Facility().ID, 2);
    // Focus needs a different gesture in each mode: with tap-twice off a tap would already pick
    // the cell, so the pointer hovers over it instead.
    if (IsTapTwice())
        TapTile({0, 0});
    else
        GetEngine().Hover(Tile({0, 0}).GetNode().WorldRect().Center() + Vec2{960, 540});
    GetEngine().Step();
    EXPECT_TRUE(Tile({0, 0}).IsCursorShown(0));
    const auto covered = TileViewManager::RengeCells(level2->AbilityRengeType, {0, 0}, 5, 5);
    // Compares in both directions, so a marked cell outside the range fails as well as an unmarked
    // one inside it.
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y)
            EXPECT_EQ(Tile({x, y}).IsAbilityRengeAreaShown(), TilePicking::Contains(covered, {x, y})) << x << y;
    EXPECT_FALSE(result->IsDone());
}

TEST_P(PickerTest, CancelAnswersNoTileAndPutsEverythingBack) {
    // Read before Open, because the value to restore is the one from before the pick began.
    const bool needed = DoubleClickChecker::NeedDoubleClick();
    Open();
    ASSERT_TRUE(GetEngine().Tap(picker->GetParts().cancelButton->GetNode()));
    ASSERT_TRUE(result->IsDone());
    // Cancelling completes the task with a special index, so a caller has to compare against
    // k_cancelIndex before using the result as a cell.
    EXPECT_EQ(result->Result(), TilePicking::k_cancelIndex);
    EXPECT_FALSE(Tile({0, 0}).IsUpgradeParticleShown());
    EXPECT_FALSE(picker->GetParts().overlay.root->IsActive());
    EXPECT_EQ(DoubleClickChecker::NeedDoubleClick(), needed);
}

TEST_P(PickerTest, AChoiceDroppedByItsOwnerAlsoPutsEverythingBack) {
    const bool needed = DoubleClickChecker::NeedDoubleClick();
    Open();
    if (IsTapTwice())
        TapTile({0, 0});
    else
        GetEngine().Hover(Tile({0, 0}).GetNode().WorldRect().Center() + Vec2{960, 540});
    GetEngine().Step();
    // Makes sure the marks are up first; otherwise the checks after the drop would pass without
    // anything having been put back.
    ASSERT_TRUE(Tile({0, 0}).IsCursorShown(0));
    ASSERT_FALSE(result->IsDone());
    // Destroys the task while it is still waiting, so no result is ever delivered and the cleanup
    // has to come from the destruction itself.
    result.reset();
    GetEngine().Step();
    EXPECT_FALSE(Tile({0, 0}).IsUpgradeParticleShown());
    EXPECT_FALSE(Tile({0, 0}).IsCursorShown(0));
    EXPECT_FALSE(picker->GetParts().overlay.root->IsActive());
    EXPECT_EQ(DoubleClickChecker::NeedDoubleClick(), needed);
}

// Bool() yields false and true, and the lambda names the two runs "Off" and "On" in the test
// output.
INSTANTIATE_TEST_SUITE_P(TapTwice, PickerTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

class InfoPanelTest : public BoardViewFixture {
protected:
    InfoPanelTest() {
        panel = &SceneView<TileInfoPanelView>();
        const auto& row = Facility();
        facility.Facility = Data::FacilityData{.ID = row.ID, .Status = {.Level = 1}};
        atMax.Facility = Data::FacilityData{.ID = row.ID, .Status = {.Level = row.MaxLevel}};
        groundOnly.GroundID = Settings::GroundSetting::Instance()->GroundDataList.front().ID;
    }

    void Show(const Data::TileData& tile, Vec2Int position) {
        Await(panel->ShowTileInfoPanelTask({.SelectTile = tile, .TileIndex = position}));
    }

    void HoverCheck() {
        GetEngine().Hover(panel->GetParts().enhanceCheck->WorldRect().Center() + Vec2{960, 540});
        GetEngine().Step();
    }

    // Hover points here are world positions shifted by (960, 540), so this one is the world
    // origin, away from the check mark.
    void HoverAway() {
        GetEngine().Hover({960, 540});
        GetEngine().Step();
    }

    TileInfoPanelView* panel = nullptr;
    Data::TileData facility;
    Data::TileData atMax;
    Data::TileData groundOnly;
};

TEST_F(InfoPanelTest, TheSameTileOpensAndClosesInTurn) {
    // The same call opens, closes and opens again, which leaves the panel open for the empty tile
    // below to close.
    for (const bool open : {true, false, true}) {
        Show(facility, {1, 1});
        EXPECT_EQ(panel->IsShow(), open);
        EXPECT_EQ(Tile({1, 1}).IsCursorShown(0), open);
    }
    Show({}, {2, 2});
    EXPECT_FALSE(panel->IsShow());

    // A click on the empty area closes but does not toggle: with the panel already closed it stays
    // closed.
    board->GetNode().Parent()->Find("EmptyArea")->Send(PointerEventType::Click, {});
    EXPECT_FALSE(panel->IsShow());
    Show(facility, {1, 1});
    board->GetNode().Parent()->Find("EmptyArea")->Send(PointerEventType::Click, {});
    EXPECT_FALSE(panel->IsShow());
}

TEST_F(InfoPanelTest, AGroundAloneShowsItsCardAndNoRange) {
    // A facility goes first so that range marks left over from it would be counted below.
    Show(facility, {1, 1});
    Show(groundOnly, {2, 2});
    EXPECT_TRUE(panel->IsShow());
    EXPECT_EQ(panel->ShownLevel(), 0);
    int marked = 0;
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y)
            marked += Tile({x, y}).IsAbilityRengeAreaShown();
    EXPECT_EQ(marked, 0);
    EXPECT_TRUE(panel->GetParts().ground.node->IsActive());
}

TEST_F(InfoPanelTest, TheCheckMarkPreviewsLevelTwoUntilThePointerLeaves) {
    Show(facility, {1, 1});
    Wait(0.5f);
    ASSERT_TRUE(panel->GetParts().enhanceCheck->IsActive());
    HoverCheck();
    EXPECT_TRUE(panel->IsEnhance());
    EXPECT_EQ(panel->ShownLevel(), 2);
    // Fresh data for the tile arrives while the pointer rests on the mark. The data says level 1,
    // yet the preview must stay at 2.
    Await(panel->UpdateTileInfoPanelTask({.UpdateTileData = facility}));
    EXPECT_EQ(panel->ShownLevel(), 2);
    HoverAway();
    EXPECT_FALSE(panel->IsEnhance());
    EXPECT_EQ(panel->ShownLevel(), 1);

    // At the row's highest level there is no next level to preview, so the mark is hidden.
    Show(atMax, {3, 3});
    EXPECT_FALSE(panel->GetParts().enhanceCheck->IsActive());
}

TEST_F(InfoPanelTest, TheLevelTwoToggleSitsInTheCardClearOfItsBonusesAndTicksOnlyWhileOn) {
    Data::TileData buffed;
    // Stops at the first row with IsReword set, and so relies on the settings holding at least
    // one.
    for (int which = 0; !buffed.Facility; ++which)
        if (const auto& row = Facility(which); row.IsReword)
            buffed.Facility = Data::FacilityData{.ID = row.ID, .Status = {.Level = 1}};
    for (const char* value : {"+5", "×1.5", "+12"})
        buffed.Facility->Status.FacilityStatusBuffDataList.push_back(
            {.Value = 5, .ValueText = value, .IconAddress = "Sprite/Icon/Coin.png"});
    Show(buffed, {1, 1});
    Wait(0.5f);
    Node& check = *panel->GetParts().enhanceCheck;
    ASSERT_TRUE(check.IsActiveInHierarchy());
    const Rect toggle = check.WorldRect();
    const Rect card = panel->GetParts().facility.node->Find("Card")->WorldRect();
    // The intersection equals the toggle exactly when the toggle lies wholly inside the card.
    EXPECT_EQ(toggle.Intersect(card), toggle) << "the toggle reaches out of its card";
    const Node& bonuses = *panel->GetParts().facility.node->Find("Card/Body/Buffs");
    // Three buffs must give three chips; with none, the loop below would pass without checking
    // anything.
    ASSERT_EQ(bonuses.ChildCount(), 3);
    for (const Node* chip : bonuses.Children())
        EXPECT_TRUE(chip->WorldRect().Intersect(toggle).IsEmpty()) << "the toggle covers a bonus";

    const Node* tick = check.Find("On/Box/Mark");
    ASSERT_NE(tick, nullptr);
    EXPECT_FALSE(tick->IsActiveInHierarchy());
    HoverCheck();
    Wait(0.1f);
    EXPECT_TRUE(tick->IsActiveInHierarchy());
    HoverAway();
    Wait(0.1f);
    EXPECT_FALSE(tick->IsActiveInHierarchy());
}

TEST_F(InfoPanelTest, EveryLinkOnTheCardsExplainsItselfUnderThePointer) {
    // The tiles sit at different positions because a repeated one would close the panel. Between
    // them they fill both the facility card and the ground card before the labels are gathered.
    Show(facility, {1, 1});
    Show(groundOnly, {2, 2});
    Show(facility, {3, 1});
    Wait(0.5f);
    int linked = 0;
    for (Label* label : panel->GetNode().GetAllInChildren<Label>())
        if (!label->Parsed().links.empty()) {
            ++linked;
            EXPECT_NE(label->GetNode().Get<TextHyperLinkInfo>(), nullptr) << label->Text();
        }
    // Without a single linked label the loop would have proved nothing.
    EXPECT_GT(linked, 0);
}

TEST_F(InfoPanelTest, TheCheckMarkDoesNothingWhileNoFacilityIsShown) {
    Show(facility, {1, 1});
    Wait(0.5f);
    Show(groundOnly, {2, 2});
    // Even were the mark still reachable, a ground has no level to preview.
    panel->GetParts().enhanceCheck->SetActive(true);
    panel->GetParts().enhanceCheck->Send(PointerEventType::Enter, {});
    EXPECT_FALSE(panel->IsEnhance());
    EXPECT_EQ(panel->ShownLevel(), 0);
}

} // namespace
} // namespace Torv::Testing
