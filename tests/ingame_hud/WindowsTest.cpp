/*
 * Shows the in-game message, result, game clear and new-record windows through their task methods
 * and checks what the player would see. Each test passes a task to Start, lets time pass with Wait
 * or Step, taps a button or a point, and reads the handle that Start gave back. That handle holds
 * a done flag or an optional answer, so the checks can tell a window that still waits from one
 * that has finished. The windows come from the fixture, and several tests show the same one twice
 * to prove that nothing of the first showing is left over.
 */
#include "HudFixture.h"

#include "core/text/TextTable.h"
#include "engine/platform/Engine.h"
#include "ingame/InGameLayout.h"
#include "ingame/board/tiles/TileViewManager.h"
#include "ingame/flow/windows/GameClearWindow.h"
#include "ingame/flow/windows/GameResultView.h"
#include "ingame/flow/windows/MessageWindow.h"
#include "ingame/flow/windows/UpdateRankingView.h"

namespace Torv {
namespace {

using namespace App::InGame::Data;
using App::InGame::View::MessageWindow;
using WindowsTest = Testing::HudFixture;

// Two taps tell the entry from the waiting phase: the one made a single step after the start must
// be swallowed, and the one half a second later must end the task.
TEST_F(WindowsTest, AMessageWaitsForAPressAfterItsEntryAndStaysUp) {
    MessageWindow& window = windows->message;
    const auto& parts = window.GetParts();
    auto done = Start(window.ShowTask("Round 1", "Start", false, true));
    GetEngine().Step();
    EXPECT_EQ(parts.messageText->Text(), "Round 1");
    EXPECT_TRUE(parts.peek.mapButton->GetNode().IsActive());
    ASSERT_TRUE(GetEngine().Tap(parts.windowButton->GetNode()));
    Wait(0.5f);
    EXPECT_FALSE(*done) << "a press during the entry is not seen";
    ASSERT_TRUE(GetEngine().Tap(parts.windowButton->GetNode()));
    // No Wait stands between the tap and this check, so ShowTask plays no exit of its own. Taking
    // the window down is left to HideTask below.
    EXPECT_TRUE(*done);
    EXPECT_FALSE(parts.peek.mapButton->GetNode().IsActive());
    EXPECT_TRUE(parts.windowButton->GetNode().IsActiveInHierarchy()) << "the caller takes the window away";

    auto hidden = Start(window.HideTask());
    Wait(0.5f);
    EXPECT_TRUE(*hidden);
    EXPECT_FALSE(parts.windowButton->GetNode().IsActiveInHierarchy());
}

// Both windows are up at once and measured against the same board centre, with a tolerance of one
// unit.
TEST_F(WindowsTest, AMessageStandsOverTheBoardsCentreAsTheResultDoes) {
    const float centre = App::InGame::Layout::k_board.Center().x;
    auto message = Start(windows->message.ShowTask("Round 1", "Start", true, true));
    auto result = Start(windows->result.ShowTask());
    Wait(0.6f);
    // The panel is reached as the parent of the message text, so putting another node between the
    // two would change what is measured here.
    const Node& panel = *windows->message.GetParts().messageText->GetNode().Parent();
    EXPECT_NEAR(panel.WorldRect().Center().x, centre, 1);
    EXPECT_NEAR(windows->result.GetParts().windowRoot->WorldRect().Center().x, centre, 1);
    // The portrait beside it stays clear of it.
    const Rect portrait = windows->message.GetParts().character->WorldRect();
    EXPECT_LE(portrait.Max().x, panel.WorldRect().x);
    EXPECT_GE(portrait.x, k_canvasRect.x);
}

// ShowInOutTask covers entry, wait and exit in one task. Its optional therefore stays empty after
// the tap and holds 0 for the first button or 1 for the second only once the exit is over.
TEST_F(WindowsTest, TwoButtonMessagesAnswerWithTheIndexOnceGone) {
    MessageWindow& window = windows->message;
    const auto& parts = window.GetParts();
    for (const int pressed : {0, 1}) {
        auto answer = Start(window.ShowInOutTask("Go on?", "Yes", "No"));
        Wait(0.5f);
        EXPECT_EQ(parts.buttonText2->Text(), "No");
        ASSERT_TRUE(GetEngine().Tap((pressed == 0 ? parts.windowButton : parts.windowButton2)->GetNode()));
        EXPECT_FALSE(answer->has_value()) << "the window leaves first";
        Wait(0.5f);
        EXPECT_EQ(*answer, pressed);
    }
    // The same window has just shown two buttons, so a message with one button has to switch the
    // second off again.
    auto single = Start(window.ShowTask("One", "OK"));
    GetEngine().Step();
    EXPECT_FALSE(parts.windowButton2->GetNode().IsActive());
}

TEST_F(WindowsTest, ThePortraitStaysThroughAChangedMessageAndSlidesAwayOnHide) {
    MessageWindow& window = windows->message;
    const auto& parts = window.GetParts();
    Node& portrait = *parts.character;
    auto shown = Start(window.ShowTask("Cleared", "Next", true, true));
    Wait(1);
    EXPECT_TRUE(portrait.IsActive());
    EXPECT_FLOAT_EQ(portrait.AnchoredPosition().y, 0);
    // The first task has to be finished before the next one starts on the same window, hence the
    // asserts on the tap and on the flag.
    ASSERT_TRUE(GetEngine().Tap(parts.windowButton->GetNode()));
    ASSERT_TRUE(*shown);

    auto changed = Start(window.ChengeMessageTask("Rewards", "Shop"));
    Wait(0.5f);
    EXPECT_EQ(parts.messageText->Text(), "Rewards");
    EXPECT_FALSE(parts.peek.mapButton->GetNode().IsActive()) << "a changed message never shows the map button";
    ASSERT_TRUE(GetEngine().Tap(parts.windowButton->GetNode()));
    ASSERT_TRUE(*changed);
    EXPECT_TRUE(portrait.IsActive());

    // The argument asks for the portrait to leave too. At 0.3 seconds the task is still running,
    // and at 0.7 seconds it is done and the portrait rests at its hidden height.
    auto hidden = Start(window.HideTask(true));
    Wait(0.3f);
    EXPECT_FALSE(*hidden) << "the slide outlasts the exit";
    Wait(0.4f);
    EXPECT_TRUE(*hidden);
    EXPECT_FALSE(portrait.IsActive());
    EXPECT_FLOAT_EQ(portrait.AnchoredPosition().y, MessageWindow::k_portraitHiddenY);
}

// The map button swaps the message root for the map view root and the return button swaps them
// back. Neither press may count as the answer, so the task is still pending until the window's own
// button is tapped.
TEST_F(WindowsTest, TheBoardCanBeViewedWhileAMessageWaits) {
    MessageWindow& window = windows->message;
    const auto& peek = window.GetParts().peek;
    auto done = Start(window.ShowTask("Game over", "OK", false, true));
    Wait(0.5f);
    ASSERT_TRUE(GetEngine().Tap(peek.mapButton->GetNode()));
    EXPECT_FALSE(peek.messageRoot->IsActive());
    EXPECT_TRUE(peek.mapViewRoot->IsActive());
    ASSERT_TRUE(GetEngine().Tap(peek.returnButton->GetNode()));
    EXPECT_TRUE(peek.messageRoot->IsActive());
    EXPECT_FALSE(peek.mapViewRoot->IsActive());
    EXPECT_FALSE(*done);
    ASSERT_TRUE(GetEngine().Tap(window.GetParts().windowButton->GetNode()));
    EXPECT_TRUE(*done);
}

TEST_F(WindowsTest, TheEndlessQuestionAnswersTrueForTheEndButton) {
    MessageWindow& window = windows->message;
    const auto& parts = window.GetParts();
    for (const bool ends : {true, false}) {
        // The second pass starts with the portrait still up from the first, and the end button
        // must come back although the first answer switched it off.
        auto answer = Start(window.ShowTask_EndlessMode("Keep going?", "Go on"));
        Wait(0.5f);
        EXPECT_TRUE(parts.endButton->GetNode().IsActive());
        ASSERT_TRUE(GetEngine().Tap((ends ? parts.endButton : parts.windowButton)->GetNode()));
        EXPECT_EQ(*answer, ends);
        EXPECT_FALSE(parts.endButton->GetNode().IsActive());
        EXPECT_TRUE(parts.character->IsActive()) << "the portrait waits for HideTask(true)";
    }
}

TEST_F(WindowsTest, TheResultShowsTheRunAndAnswersRetryOrTitle) {
    auto& play = Play();
    play.StageLevel = 4;
    play.PlayRecordData.totalMoney = 12345;
    play.PlayRecordData.mvpFacilityReward = 800;
    // The highest value appears twice and is not the last one, so the expected 700 can be neither
    // the latest stage's money nor the sum, which would be 1900.
    for (const int money : {0, 300, 700, 700, 200}) {
        auto stage = std::make_shared<StageRecordData>();
        stage->stageMoney = money;
        play.StageRecordList.push_back(stage);
    }
    auto& result = windows->result;
    const auto& parts = result.GetParts();
    for (const bool retry : {true, false}) {
        // The second run built nothing: no picture then, and a word that there is no star facility.
        play.PlayRecordData.mvpFacilityID = retry ? "Windmill" : "";
        auto answer = Start(result.ShowTask(retry));
        Wait(0.5f);
        EXPECT_EQ(parts.mvpFacilityImage->GetNode().IsActiveInHierarchy(), retry);
        if (retry)
            EXPECT_TRUE(parts.mvpFacilityImage->GetSprite());
        EXPECT_EQ(parts.mvpFacilityName->Text(),
                  retry ? App::TextTable::GetFacilityName("Windmill") : App::TextTable::GetUIText("HudResultMvpNone"));
        EXPECT_FALSE(parts.mvpFacilityName->Text().empty());
        EXPECT_EQ(parts.roundText->Text(), "4");
        EXPECT_EQ(parts.totalReward->Value(), 12345);
        EXPECT_EQ(parts.roundMaxReward->Value(), 700);
        EXPECT_EQ(parts.mvpFacilityReward->Value(), 800);
        // The best score mark follows the argument of ShowTask and not the score, which is 12345
        // in both passes.
        EXPECT_EQ(parts.bestScoreObject->IsActive(), retry);
        EXPECT_FLOAT_EQ(parts.windowRoot->AnchoredPosition().y, 0);
        ASSERT_TRUE(GetEngine().Tap((retry ? parts.retryButton : parts.titleButton)->GetNode()));
        EXPECT_FALSE(answer->has_value()) << "the window slides out first";
        Wait(0.5f);
        EXPECT_EQ(*answer, retry);
        EXPECT_FALSE(parts.messageRoot->IsActive());
        // The exit leaves the root at its hidden height, from where the next pass has to bring it
        // back to 0.
        EXPECT_FLOAT_EQ(parts.windowRoot->AnchoredPosition().y, App::InGame::View::GameResultView::k_hiddenY);
    }
}

TEST_F(WindowsTest, TheGameClearWindowHidesLinkButtonsWithoutLinks) {
    auto& clear = windows->gameClear;
    // These checks run before the window is shown, so the choice of buttons must already be made
    // by then.
    const auto& parts = clear.GetParts();
    // The shipped settings have a community link and no wish list.
    EXPECT_TRUE(parts.chatServerButton->GetNode().IsActive());
    EXPECT_FALSE(parts.wishlistButton->GetNode().IsActive());
    auto done = Start(clear.ShowInOutTask());
    Wait(0.5f);
    EXPECT_TRUE(parts.peek.mapButton->GetNode().IsActive());
    ASSERT_TRUE(GetEngine().Tap(parts.windowButton->GetNode()));
    Wait(0.5f);
    EXPECT_TRUE(*done);
    EXPECT_FALSE(parts.peek.messageRoot->IsActive());
}

// The count is sampled twice: at 1.5 seconds it must not have arrived, and at 4.5 seconds it must
// read 123456 without separators.
TEST_F(WindowsTest, TheNewRecordCountsItsScoreInPlainDigitsAndWaitsForATap) {
    auto& ranking = windows->updateRanking;
    const auto& parts = ranking.GetParts();
    auto done = Start(ranking.ShowTask(3, 123456));
    Wait(1.5f);
    EXPECT_NE(parts.scoreNumberText->Text(), "123456") << "still counting";
    Wait(3);
    EXPECT_EQ(parts.scoreNumberText->Text(), "123456");
    EXPECT_EQ(parts.rankingNumberText->Text(), "3");
    EXPECT_TRUE(parts.gotoHomeText->GetNode().IsActive());
    EXPECT_FALSE(*done);
    // The tap goes to a point near the canvas corner and not to a button's node, so the wait must
    // accept a press outside the buttons.
    GetEngine().Tap({20, 20});
    EXPECT_TRUE(*done);
    EXPECT_TRUE(parts.root->IsActive()) << "hiding it is the caller's";
}

} // namespace
} // namespace Torv
