/*
 * Drives the facility draw screen, and the related capsule screen, by taps on a real engine scene
 * and checks what they answer. A test builds a deal of choice entries, opens the screen on it and
 * gets back a pending task; taps on cards or buttons then complete that task with an entry index
 * or one of the view's button codes. Hold presses do not complete it but arrive through a callback
 * that fills a shared list. Because absent entries get no card, cards are looked up by entry index
 * and not by their place on the screen.
 */
#include "PanelFixture.h"

#include "ingame/board/tiles/TileInfoPanelView.h"
#include "ingame/panels/draw/FacilitySelectView.h"
#include "ingame/panels/draw/SpecialFacilitySelectView.h"
#include "ui/theme/Theme.h"

namespace Torv {
namespace {

using namespace Testing;

class DrawScreenTest : public PanelFixture {
protected:
    // A fixture is built by its default constructor, so the tap-twice option travels as a
    // defaulted argument that a derived fixture can set.
    explicit DrawScreenTest(bool tapTwice = false) : PanelFixture(tapTwice) {}

    FacilitySelectView& Screen() { return SceneView<FacilitySelectView>(); }

    /// Opens the screen on a deal and starts waiting for the answer.
    Task<int> Open(Data::UpgradeFacilityArgs args, bool isShow = true) {
        // Setup is awaited to its end before the wait for an answer starts, so the returned task
        // is still pending and the caller can tap first. The callback only records the presses; it
        // changes no hold state itself.
        Await(Screen().SetupTask(std::move(args), isShow, false, false, [this](int index) { holds.push_back(index); }));
        return Screen().SelectFacilityAsync();
    }

    static Data::UpgradeFacilityArgs Deal(std::vector<std::string> ids, int relotteries = 1, int replaces = 1) {
        Data::UpgradeFacilityArgs args;
        // An empty string stands for an absent entry and becomes a null pointer, which still takes
        // up an index: {"", low} puts `low` at entry 1.
        for (auto& id : ids)
            args.FacilityDataList.push_back(id.empty() ? nullptr : Choice(id));
        args.RelotteryTokenCount = relotteries;
        args.ReplaceTokenCount = replaces;
        return args;
    }

    FacilitySelectUI& CardOf(int index) {
        for (auto* card : Screen().Cards())
            if (card->Index() == index)
                return *card;
        // Throwing ends the test at once, since a reference cannot say that there is no card.
        throw std::logic_error("No card of that entry");
    }

    Node& Button(const char* name) { return *Screen().GetParts().buttonUIGroup->Find(name); }

    std::vector<int> holds;
};

TEST_F(DrawScreenTest, EachCardAnswersWithItsOwnEntryAndAbsentEntriesLeaveNoGap) {
    const std::string a = FacilityOfRarity(true).ID;
    const std::string b = FacilityOfRarity(false).ID;
    LogCapture log;
    for (int pick : {0, 2, 3}) {
        // Entry 1 is null and entry 4 has an ID without a facility, so cards exist for entries 0,
        // 2 and 3 alone. Three cards without a gap put the middle one, entry 2, at x = 0.
        Task<int> answer = Open(Deal({a, "", b, a, "NoSuchFacility"}));
        ASSERT_EQ(Screen().Cards().size(), 3u);
        EXPECT_LT(CardOf(0).GetNode().AnchoredPosition().x, CardOf(2).GetNode().AnchoredPosition().x);
        EXPECT_FLOAT_EQ(CardOf(2).GetNode().AnchoredPosition().x, 0);
        TapNode(*CardOf(pick).GetParts().rect);
        EXPECT_EQ(Await(std::move(answer)), pick);
        EXPECT_FALSE(Screen().GetParts().facilitySelectViewRoot->IsActive());
    }
    // The unknown ID must be reported in the log and not just dropped from the deal.
    EXPECT_FALSE(log.Errors().empty());
}

TEST_F(DrawScreenTest, TheButtonsAnswerAndOnlyARedrawLeavesThePanelUp) {
    const std::string a = FacilityOfRarity(true).ID;
    for (const auto& [name, code] : {std::pair{"Skip", FacilitySelectView::k_skip},
                                     {"Relottery", FacilitySelectView::k_relottery},
                                     {"Replace", FacilitySelectView::k_replace}}) {
        Task<int> answer = Open(Deal({a}));
        TapNode(Button(name));
        EXPECT_EQ(Await(std::move(answer)), code) << name;
        // A redraw is followed by another deal on the same panel, so the root stays active for
        // that code; skip and replace take it down.
        EXPECT_EQ(Screen().GetParts().facilitySelectViewRoot->IsActive(), code == FacilitySelectView::k_relottery);
    }
}

TEST_F(DrawScreenTest, TokenButtonsWithoutTokensLookUnavailableAndDropTheirClicksUnlessTheRedrawIsFree) {
    const std::string a = FacilityOfRarity(true).ID;
    Task<int> answer = Open(Deal({a}, 0, 0));
    EXPECT_EQ(Screen().GetParts().relotteryButtonView->CountText(), "0");
    // They look unavailable, and stay so when the screen is hidden and shown again.
    Node& root = *Screen().GetParts().facilitySelectViewRoot;
    // Showing the node again could reset the look of its buttons, so the states are read after a
    // round of hiding and showing.
    root.SetActive(false);
    root.SetActive(true);
    for (const char* name : {"Relottery", "Replace"})
        EXPECT_EQ(Button(name).Get<TorvButton>()->State(), ControlState::Disabled) << name;
    EXPECT_NE(Button("Skip").Get<TorvButton>()->State(), ControlState::Disabled);
    // TapNode itself fails when the button does not take the tap, so these two calls prove that
    // the clicks arrive and are then dropped, leaving the answer pending.
    TapNode(Button("Relottery"));
    TapNode(Button("Replace"));
    EXPECT_FALSE(answer.IsDone());
    TapNode(Button("Skip"));
    EXPECT_EQ(Await(std::move(answer)), FacilitySelectView::k_skip);

    auto free = Deal({a}, 0, 0);
    // With no tokens at all, the free flag must open the redraw alone: its count reads "Free",
    // while the replace button stays disabled.
    free.IsFreeRelottery = true;
    answer = Open(free);
    EXPECT_EQ(Screen().GetParts().relotteryButtonView->CountText(), "Free");
    EXPECT_NE(Button("Relottery").Get<TorvButton>()->State(), ControlState::Disabled);
    EXPECT_EQ(Button("Replace").Get<TorvButton>()->State(), ControlState::Disabled);
    TapNode(Button("Relottery"));
    EXPECT_EQ(Await(std::move(answer)), FacilitySelectView::k_relottery);
}

TEST_F(DrawScreenTest, AnEmptyDealOffersOnlyTheButtons) {
    Task<int> answer = Open(Deal({"", ""}));
    EXPECT_TRUE(Screen().Cards().empty());
    EXPECT_TRUE(Screen().GetParts().buttonUIGroup->IsActive());
    // A few steps give a screen without cards the chance to answer by itself, which it must not
    // do.
    GetEngine().Step(5);
    EXPECT_FALSE(answer.IsDone());
    TapNode(Button("Skip"));
    EXPECT_EQ(Await(std::move(answer)), FacilitySelectView::k_skip);
}

TEST_F(DrawScreenTest, HoldPressesCarryTheEntryAndOnlyLowRaritiesShowTheMark) {
    const std::string low = FacilityOfRarity(true).ID;
    const std::string high = FacilityOfRarity(false).ID;
    auto deal = Deal({"", low, high});
    // The list holds shared pointers, so this mark is on the very entry that the copied deal
    // passes to the screen.
    deal.FacilityDataList[1]->IsHold = true;
    Task<int> answer = Open(deal);
    EXPECT_TRUE(CardOf(1).IsHoldMarkShown());
    EXPECT_TRUE(CardOf(1).IsHeld());
    EXPECT_FALSE(CardOf(2).IsHoldMarkShown());
    TapNode(*CardOf(1).GetParts().holdImage);
    // A right click anywhere on the card is a hold press too, even where no mark is shown. It is
    // made at a point, not on a node, so the card's centre has to be moved by the offset first.
    GetEngine().Tap(CardOf(2).GetParts().rect->WorldRect().Center() + Vec2{960, 540}, PointerButton::Right);
    EXPECT_EQ(holds, (std::vector<int>{1, 2}));
    EXPECT_FALSE(answer.IsDone());
    // The recorded presses leave the screen's state to its caller, so the test clears the mark
    // itself and then expects a reopening with `isShow` false to keep it cleared.
    Screen().SetHold(1, false);
    EXPECT_FALSE(CardOf(1).IsHeld());

    // Cards that come back from a tile pick keep their marks.
    TapNode(Button("Skip"));
    Await(std::move(answer));
    answer = Open(deal, false);
    EXPECT_FALSE(CardOf(1).IsHeld());
}

TEST_F(DrawScreenTest, ThePreviewShowsLevelTwoAndARebuildTurnsItOff) {
    const auto& row = FacilityOfRarity(true);
    Task<int> answer = Open(Deal({row.ID}));
    Label& title = *CardOf(0).StatusCard().GetParts().titleText;
    const std::string plain = title.Text();
    const Node& check = *Screen().GetParts().enhanceCheckBox;
    // Looks at the images below the check box that are really visible, parents included, so a
    // green image inside a hidden node does not count as lit.
    const auto isLit = [&check] {
        return std::ranges::any_of(check.GetAllInChildren<Image>(), [](const Image* image) {
            return image->GetNode().IsActiveInHierarchy() && image->GetColor() == Theme::k_green;
        });
    };
    EXPECT_FALSE(isLit());
    TapNode(*Screen().GetParts().enhanceCheckBox);
    EXPECT_TRUE(Screen().GetParts().enhanceCheckMark->IsActive());
    EXPECT_TRUE(isLit()) << "turned on, it lights green as on the cell panel";
    EXPECT_NE(title.Text(), plain);
    TapNode(Button("Skip"));
    Await(std::move(answer));
    // The preview was left on when the screen closed, so opening it again must turn it off.
    answer = Open(Deal({row.ID}));
    EXPECT_FALSE(Screen().IsEnhance());
    EXPECT_FALSE(Screen().GetParts().enhanceCheckMark->IsActive());
}

TEST_F(DrawScreenTest, TheBoardPeekHidesTheCardsAndGivesTheConfirmationBack) {
    Task<int> answer = Open(Deal({FacilityOfRarity(true).ID}));
    // With the option off, no confirmation may be asked for, even with the draw open.
    EXPECT_TRUE(DoubleClickChecker::m_enabled || !DoubleClickChecker::NeedDoubleClick());
    DoubleClickChecker::m_enabled = true;
    EXPECT_TRUE(DoubleClickChecker::NeedDoubleClick());
    TapNode(Button("Map"));
    // The option stays on during the peek, so the screen itself must suspend the confirmation and
    // give it back on return; once skip has closed the draw, none is asked for.
    EXPECT_FALSE(DoubleClickChecker::NeedDoubleClick());
    EXPECT_FALSE(Screen().GetParts().facilitySelectViewRoot->IsActive());
    EXPECT_TRUE(board->IsColliderEnabled());
    TapNode(Screen().GetParts().cancelButton->GetNode());
    EXPECT_TRUE(DoubleClickChecker::NeedDoubleClick());
    EXPECT_FALSE(board->IsColliderEnabled());
    TapNode(Button("Skip"));
    Await(std::move(answer));
    EXPECT_FALSE(DoubleClickChecker::NeedDoubleClick());
}

TEST_F(DrawScreenTest, ADealClosesTheInfoPanelThatItCovers) {
    const std::string a = FacilityOfRarity(true).ID;
    Place({1, 1}, a);
    Data::TileData tile;
    tile.Facility = Data::FacilityData{.ID = a, .Status = {.Level = 1}};
    auto& panel = SceneView<TileInfoPanelView>();
    // Both screens are opened through the same loop, each time with the info panel shown anew, so
    // neither can pass on the panel closed by the other. The draw's answer is not needed and is
    // discarded.
    const std::function<void()> deals[] = {
        [&] { (void)Open(Deal({a})); },
        [&] { Await(SceneView<SpecialFacilitySelectView>().SetupTask(Deal({a}), true, false)); },
    };
    for (const auto& deal : deals) {
        Await(panel.ShowTileInfoPanelTask({.SelectTile = tile, .TileIndex = {1, 1}}));
        ASSERT_TRUE(panel.IsShow());
        deal();
        EXPECT_FALSE(panel.IsShow());
        EXPECT_FALSE(board->GetTile({1, 1})->IsCursorShown(0));
    }
}

class TapTwiceDrawTest : public DrawScreenTest {
protected:
    TapTwiceDrawTest() : DrawScreenTest(true) {}
};

TEST_F(TapTwiceDrawTest, TheFirstTapLiftsACardAndTheSecondChoosesIt) {
    const std::string a = FacilityOfRarity(true).ID;
    Task<int> answer = Open(Deal({a, a}));
    Node& first = *CardOf(0).GetParts().rect;
    Node& second = *CardOf(1).GetParts().rect;
    TapNode(first);
    Wait(0.2f);
    EXPECT_GT(first.AnchoredPosition().y, 0);
    // Tapping another card moves the confirmation to it: the first sinks back to 0, and only a
    // repeated tap on the second one answers, with entry 1.
    TapNode(second);
    Wait(0.2f);
    EXPECT_FLOAT_EQ(first.AnchoredPosition().y, 0);
    EXPECT_GT(second.AnchoredPosition().y, 0);
    EXPECT_FALSE(answer.IsDone());
    TapNode(second);
    EXPECT_EQ(Await(std::move(answer)), 1);
}

TEST_F(DrawScreenTest, ACapsuleCardAnswersWithItsEntryAndReplaceIsMinusTwo) {
    auto& capsule = SceneView<SpecialFacilitySelectView>();
    const std::string a = FacilityOfRarity(true).ID;
    auto deal = Deal({"", a});
    Await(capsule.SetupTask(deal, true, false));
    ASSERT_EQ(capsule.Cards().size(), 1u);
    // The null entry 0 takes no room, so the single card is centred, yet it must answer with 1,
    // its index in the deal.
    EXPECT_FLOAT_EQ(capsule.Cards()[0]->GetNode().AnchoredPosition().x, 0);
    Task<int> answer = capsule.SelectFacilityTask();
    TapNode(*capsule.Cards()[0]->GetParts().rect);
    EXPECT_EQ(Await(std::move(answer)), 1);

    Await(capsule.SetupTask(deal, false, true));
    answer = capsule.SelectFacilityTask();
    TapNode(*capsule.GetParts().buttonUIGroup->Find("Replace"));
    EXPECT_EQ(Await(std::move(answer)), SpecialFacilitySelectView::k_replace);
    EXPECT_FALSE(capsule.GetParts().facilitySelectViewRoot->IsActive());
}

} // namespace
} // namespace Torv
