/*
 * Drives the facility draw, its tile pickers and the development gauge through taps and timed
 * waits, then checks what was published and how the board was left. The fixture subscribes to
 * three of the controller's streams at construction and collects the events in vectors, so a test
 * can also prove that nothing was published. Draw tests open through OpenDraw, and replace tests
 * go one step further through OpenReplaceOfPlacedFacility. The picker and gauge tests at the end
 * call the views directly, without the controller. The waits belong to the checks: many
 * expectations hold only between two moments of an animation.
 */
#include "PanelFixture.h"

#include "core/settings/DevelopmentLevelSetting.h"
#include "core/settings/TownSetting.h"
#include "ingame/board/tiles/TileSelectView.h"
#include "ingame/board/tiles/TileView.h"
#include "ingame/panels/draw/FacilitySelectView.h"
#include "ingame/panels/draw/UpgradeFacilityController.h"
#include "ingame/panels/gauge/DevelopmentLevelView.h"
#include "ingame/panels/pickers/GroundTileSelectView.h"
#include "ingame/panels/pickers/ReplaceTileSelectView.h"

namespace Torv {
namespace {

using namespace Testing;

class UpgradeControllerTest : public PanelFixture {
protected:
    UpgradeControllerTest() {
        controller = UpgradeFacilityController::Create();
        // Subscribing before a draw opens means the vectors hold a test's events from the very
        // first one, so their sizes can be compared exactly.
        controller->OnSelectedUpgradeFacility()
            .Subscribe([this](const Data::SelectedUpgradeFacilityArgs& args) { selected.push_back(args); })
            .AddTo(life);
        controller->OnReplaceFacility()
            .Subscribe([this](const Data::ReplaceFacilityArgs& args) { replaced.push_back(args); })
            .AddTo(life);
        controller->OnClickReLotteryFacilityButton()
            .Subscribe([this](bool isFree) { relotteries.push_back(isFree); })
            .AddTo(life);
    }

    FacilitySelectView& Screen() { return SceneView<FacilitySelectView>(); }
    Node& Button(const char* name) { return *Screen().GetParts().buttonUIGroup->Find(name); }

    /// Opens a draw of one facility, placeable on the given tiles at the given level, and waits for its cards.
    void OpenDraw(const std::string& id, std::vector<Vec2Int> tiles, int level = 1) {
        // The values stay in the member args after the call, so a later step can copy them to
        // answer for the same draw, as the refusal test does.
        args.FacilityDataList = {Choice(id, tiles, level)};
        args.RelotteryTokenCount = 2;
        args.ReplaceTokenCount = 2;
        Start(controller->UpgradeFacilityTask(args));
        // The button group is checked after the deal has had 1.5 s to play, since a tap on Skip,
        // Replace or Relottery needs it on show.
        Wait(1.5f);
        // A fatal GoogleTest assertion needs a function that returns void, which is why the check
        // sits here and not in the helper below, which returns a reference.
        ASSERT_TRUE(Screen().GetParts().buttonUIGroup->IsActive());
    }

    /// Places a facility that can be held on (0, 0), opens a draw and then its replace picker; gives the facility.
    const Settings::FacilitySetting::FacilityData& OpenReplaceOfPlacedFacility() {
        const auto& row = FacilityOfRarity(true);
        Place({0, 0}, row.ID);
        // The board view and the tile data are separate, so the facility goes into both: Place
        // puts it on the view, and this entry puts it in the data handed to the controller. It
        // must come before OpenDraw, which passes args on.
        args.CurrentTileDataList.At(0, 0).Facility = Data::FacilityData{.ID = row.ID, .Status = {.Level = 1}};
        // The drawn card may go on (1, 1), away from the occupied (0, 0), so the placed facility
        // stays free to be the source of a move.
        OpenDraw(row.ID, {{1, 1}});
        TapNode(Button("Replace"));
        Wait(0.3f);
        return row;
    }

    Data::UpgradeFacilityArgs args{.CurrentTileDataList = EmptyBoard()};
    std::unique_ptr<UpgradeFacilityController> controller;
    std::vector<Data::SelectedUpgradeFacilityArgs> selected;
    std::vector<Data::ReplaceFacilityArgs> replaced;
    std::vector<bool> relotteries;
};

TEST_F(UpgradeControllerTest, ASkipPublishesOneSkipAndGivesTheBoardBack) {
    OpenDraw(FacilityOfRarity(true).ID, {{0, 0}});
    EXPECT_FALSE(board->IsColliderEnabled());
    TapNode(Button("Skip"));
    Wait(0.1f);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_TRUE(selected[0].IsSkip);
    // A skip still fills the index and the tile with zeros. Here (0, 0) is also the tile the card
    // could be placed on, so IsSkip is what tells a skip from a real choice.
    EXPECT_EQ(selected[0].SelectFacilityIndex, 0);
    EXPECT_EQ(selected[0].TileIndex, (Vec2Int{0, 0}));
    EXPECT_TRUE(board->IsColliderEnabled());
    EXPECT_FALSE(board->GetTile({0, 0})->HasFacility());
}

TEST_F(UpgradeControllerTest, APlacementShowsTheFacilityBeforeItIsPublished) {
    const auto& row = FacilityOfRarity(true);
    OpenDraw(row.ID, {{1, 2}});
    TapNode(*Screen().Cards()[0]->GetParts().rect);
    Wait(0.5f);
    // (3, 3) is not among the draw's tiles, so this tap must leave the pick open. The empty vector
    // below proves that it was ignored and not published as a placement.
    TapTile({3, 3});
    Wait(0.2f);
    EXPECT_TRUE(selected.empty());
    TapTile({1, 2});
    Wait(2);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_FALSE(selected[0].IsSkip);
    EXPECT_EQ(selected[0].TileIndex, (Vec2Int{1, 2}));
    ASSERT_TRUE(board->GetTile({1, 2})->HasFacility());
}

TEST_F(UpgradeControllerTest, ACancelledTilePickBringsTheSameCardsBack) {
    OpenDraw(FacilityOfRarity(true).ID, {{1, 2}});
    // The pointer is kept so that the check after the cancel compares identity: an equal card
    // dealt anew would fail it.
    FacilitySelectUI* card = Screen().Cards()[0];
    TapNode(*card->GetParts().rect);
    Wait(0.5f);
    TapNode(SceneView<TileSelectView>().GetParts().cancelButton->GetNode());
    Wait(0.5f);
    EXPECT_TRUE(Screen().GetParts().facilitySelectViewRoot->IsActive());
    ASSERT_EQ(Screen().Cards().size(), 1u);
    EXPECT_EQ(Screen().Cards()[0], card);
    EXPECT_FALSE(board->IsColliderEnabled());
    EXPECT_TRUE(selected.empty());
    // The buttons must work again after the cancel, not just show. The one entry false says that
    // this redraw was asked for as not free.
    TapNode(Button("Relottery"));
    Wait(0.1f);
    EXPECT_EQ(relotteries, std::vector<bool>{false});
}

TEST_F(UpgradeControllerTest, AMoveIsShownThenPublishedHalfASecondLater) {
    OpenReplaceOfPlacedFacility();
    TapTile({0, 0});
    Wait(0.3f);
    TapTile({4, 4});
    // At 0.4 s after the tap the facility already stands on (4, 4) while nothing is published. The
    // next wait ends at 1.4 s, so the event has to fall between the two.
    Wait(0.4f);
    EXPECT_TRUE(board->GetTile({4, 4})->HasFacility());
    EXPECT_TRUE(replaced.empty());
    Wait(1);
    ASSERT_EQ(replaced.size(), 1u);
    EXPECT_EQ(replaced[0].SrcIndex, (Vec2Int{0, 0}));
    EXPECT_EQ(replaced[0].DestIndex, (Vec2Int{4, 4}));
    EXPECT_FALSE(board->GetTile({0, 0})->HasFacility());
}

TEST_F(UpgradeControllerTest, ACancelledReplaceReturnsToTheCardsAndPublishesNothing) {
    const auto& row = OpenReplaceOfPlacedFacility();
    auto& replace = SceneView<ReplaceTileSelectView>();
    TapTile({0, 0});
    Wait(0.3f);
    // Comparing the two flags covers both kinds of row: the remove button shows for a facility
    // that is not stable and stays hidden for a stable one.
    EXPECT_TRUE(replace.GetParts().removeFacilityButton->GetNode().IsActive() == !row.IsStable);
    TapNode(replace.GetParts().cancelButton->GetNode());
    Wait(1);
    EXPECT_TRUE(replaced.empty());
    EXPECT_FALSE(replace.GetParts().overlay.root->IsActive());
    EXPECT_FALSE(replace.GetParts().removeFacilityButton->GetNode().IsActive());
    EXPECT_TRUE(Screen().GetParts().facilitySelectViewRoot->IsActive());
    // Back at the cards the board has to refuse taps again, while the flag checked next, which
    // belongs to tile picking, has to be down.
    EXPECT_FALSE(board->IsColliderEnabled());
    EXPECT_FALSE(board->DontSelectTileMainController);
}

TEST_F(UpgradeControllerTest, ARefusedReDrawOrReplaceBringsTheSameCardsBack) {
    OpenDraw(FacilityOfRarity(true).ID, {{1, 2}});
    FacilitySelectUI* card = Screen().Cards()[0];
    // Both kinds of answer run on the same open draw, so the second pass also shows that the first
    // refusal left the screen usable.
    for (const bool isReplace : {false, true}) {
        Data::UpgradeFacilityArgs refused = args;
        refused.IsReplace = isReplace;
        refused.IsRefused = true;
        Start(controller->ReLotteryFacilityTask(refused));
        Wait(1.5f);
        EXPECT_TRUE(Screen().GetParts().buttonUIGroup->IsActive()) << isReplace;
        ASSERT_EQ(Screen().Cards().size(), 1u);
        EXPECT_EQ(Screen().Cards()[0], card) << "not dealt anew";
    }
    TapNode(Button("Skip"));
    Wait(0.1f);
    // Exactly one event after two refusals and a skip: a refusal must not publish a selection of
    // its own.
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_TRUE(selected[0].IsSkip);
}

TEST_F(UpgradeControllerTest, HoldAnswersMarkTheCardOnlyWhenTheModelAgrees) {
    OpenDraw(FacilityOfRarity(true).ID, {{1, 1}});
    // IsHold is true in both answers and only IsSuccess differs, so the mark follows the model's
    // answer and not the request. There is no wait in between, so the mark has to be set within
    // Start.
    Start(controller->HoldFacilityResultTask({.IsSuccess = false, .IsHold = true, .Index = 0}));
    EXPECT_FALSE(Screen().Cards()[0]->IsHeld());
    Start(controller->HoldFacilityResultTask({.IsSuccess = true, .IsHold = true, .Index = 0}));
    EXPECT_TRUE(Screen().Cards()[0]->IsHeld());
}

TEST_F(UpgradeControllerTest, TheGroundPickerWithNoTileReturnsAtOnce) {
    LogCapture log;
    Task<Vec2Int> pick = SceneView<GroundTileSelectView>().SelectTileAsync({.ID = "GoldenPaving"});
    // Without placeable tiles no tap could ever finish the pick, so the task must be done on
    // return, with k_noTile as its result.
    ASSERT_TRUE(pick.IsDone());
    EXPECT_EQ(pick.Result(), GroundTileSelectView::k_noTile);

    // The picker is called directly here, so the test itself switches the board's collider on
    // before tapping tiles.
    board->SetCollider(true);
    pick = SceneView<GroundTileSelectView>().SelectTileAsync(
        {.ID = "GoldenPaving", .PlaceableTileIndex = {{2, 2}}, .CurrentTileDataList = EmptyBoard()});
    TapTile({1, 1});
    Wait(0.2f);
    EXPECT_FALSE(pick.IsDone());
    TapTile({2, 2});
    EXPECT_EQ(Await(std::move(pick)), (Vec2Int{2, 2}));
}

TEST_F(UpgradeControllerTest, PickersDroppedByTheirOwnerGiveTheBoardBack) {
    const auto& row = FacilityOfRarity(true);
    Place({0, 0}, row.ID);
    Place({1, 0}, row.ID);
    auto& replace = SceneView<ReplaceTileSelectView>();
    // The optional lets the test destroy a running task with reset(), which is what happens when
    // its owner goes away. The cleanup then has to come from the task's destruction, as no code
    // after its current wait runs.
    std::optional<Task<std::optional<Data::ReplaceFacilityArgs>>> moving(
        replace.ReplaceSelectTileAsync({.CurrentTileDataList = EmptyBoard()}));
    TapTile({0, 0});
    Wait(0.3f);
    ASSERT_TRUE(board->GetTile({0, 0})->IsCursorShown(1));
    // (1, 0) holds the same facility as the picked source, so it is marked as a place to upgrade,
    // while the source gets the cursor.
    ASSERT_TRUE(board->GetTile({1, 0})->IsUpgradeParticleShown());
    // The model refuses a move onto the source's own tile without an answer, so the picker never offers one.
    TapTile({0, 0});
    Wait(0.3f);
    EXPECT_FALSE(moving->IsDone());
    moving.reset();
    Wait(0.1f);
    EXPECT_FALSE(board->GetTile({0, 0})->IsCursorShown(1));
    EXPECT_FALSE(board->GetTile({1, 0})->IsUpgradeParticleShown());
    EXPECT_FALSE(replace.GetParts().overlay.root->IsActive());
    EXPECT_FALSE(board->DontSelectTileMainController);

    auto& ground = SceneView<GroundTileSelectView>();
    const Node& card = *ground.GetParts().placedGround.node;
    // The card's position is read before the picker opens, because the last check compares against
    // it once the picker is dropped.
    const Vec2 away = card.AnchoredPosition();
    std::optional<Task<Vec2Int>> placing(ground.SelectTileAsync(
        {.ID = "GoldenPaving", .PlaceableTileIndex = {{2, 2}}, .CurrentTileDataList = EmptyBoard()}));
    Wait(0.5f);
    ASSERT_TRUE(ground.GetParts().overlay.root->IsActive());
    // Without this check the final comparison would also pass if the card had never moved.
    ASSERT_NE(card.AnchoredPosition(), away);
    placing.reset();
    Wait(1);
    EXPECT_FALSE(ground.GetParts().overlay.root->IsActive());
    EXPECT_EQ(card.AnchoredPosition(), away);
}

TEST_F(UpgradeControllerTest, TheGaugeCursorStopsAtTheEndOfItsTrack) {
    auto& gauge = SceneView<DevelopmentLevelView>();
    Await(gauge.SetupTask());
    auto& play = *Data::PlayData::Instance();
    const float end = gauge.GetParts().trackLength;
    // CursorX clamps at both ends: 0 and -3 give 0, and 1000 gives the track length instead of a
    // point beyond it.
    EXPECT_FLOAT_EQ(gauge.CursorX(0), 0);
    EXPECT_FLOAT_EQ(gauge.CursorX(-3), 0);
    EXPECT_FLOAT_EQ(gauge.CursorX(1000), end);

    // The new total goes into PlayData before the task starts, and the arguments carry the change:
    // from 1000 a change of -998 gives 2, and then 3 more gives 5.
    play.DevelopmentLevel = 1000;
    Start(gauge.OnUpdateDevelopmentLevelTask({.AddDevelopmentLevel = 1000}));
    Wait(1.5f);
    EXPECT_FLOAT_EQ(gauge.GetParts().cursorImage->AnchoredPosition().x, end);
    EXPECT_EQ(gauge.GetParts().developmentLevelCountTexts->Text(), "1000");

    // A second change while the first still plays: only the newest finishes.
    play.DevelopmentLevel = 2;
    Start(gauge.OnUpdateDevelopmentLevelTask({.AddDevelopmentLevel = -998, .ActivateAblityCount = 0}));
    // 0.2 s is too short for the first change to end, so the second one starts over it. If both
    // ran to their end, the older could write 2 over 5 or pull the cursor back.
    Wait(0.2f);
    play.DevelopmentLevel = 5;
    Start(gauge.OnUpdateDevelopmentLevelTask({.AddDevelopmentLevel = 3, .ActivateAblityCount = 1}));
    Wait(1.5f);
    EXPECT_EQ(gauge.GetParts().developmentLevelCountTexts->Text(), "5");
    EXPECT_FLOAT_EQ(gauge.GetParts().cursorImage->AnchoredPosition().x, gauge.CursorX(5));
    // One activated ability lights the first icon and leaves the second dark.
    EXPECT_TRUE(gauge.GetParts().activeIconList[0]->GetNode().IsActive());
    EXPECT_FALSE(gauge.GetParts().activeIconList[1]->GetNode().IsActive());
}

TEST_F(UpgradeControllerTest, TheGaugeShowsEveryStepOfItsTownApartAndInsideItsFrame) {
    auto& gauge = SceneView<DevelopmentLevelView>();
    const Rect frame = gauge.GetParts().frameButton->GetNode().WorldRect();
    for (const auto& town : Settings::TownSetting::Instance()->TownDataList) {
        SCOPED_TRACE(town.ID);
        Data::PlayData::Instance()->TownID = town.ID;
        // Setup must follow the change of TownID, since it lays the icons out for the current
        // town.
        Await(gauge.SetupTask());
        const auto records = Settings::DevelopmentLevelSetting::Instance()->GetDevelopmentLevelDataList(town.ID);
        // The icon list may be longer than the town's records, so the loop below looks at the
        // first records.size() icons.
        ASSERT_GE(gauge.GetParts().iconList.size(), records.size());
        std::vector<Rect> shown;
        for (std::size_t i = 0; i < records.size(); ++i) {
            const Rect icon = gauge.GetParts().iconList[i]->GetNode().WorldRect();
            EXPECT_TRUE(icon.x >= frame.x && icon.Max().x <= frame.Max().x) << records[i]->Level;
            // Each icon is compared with those before it, which covers every pair once: three
            // icons make 0 + 1 + 2 = 3 comparisons.
            for (const Rect& before : shown)
                EXPECT_TRUE(before.Intersect(icon).IsEmpty()) << records[i]->Level;
            shown.push_back(icon);
        }
    }
}

} // namespace
} // namespace Torv
