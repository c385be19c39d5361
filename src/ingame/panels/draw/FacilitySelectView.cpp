/*
 * Runs one facility draw as two steps: SetupTask updates the token buttons and deals the cards,
 * then SelectFacilityAsync waits for a card or button and returns a number. The caller repeats the
 * pair for a re-draw or replace, passing flags that tell which one led to this deal. Between the
 * steps the root stays active, and after a re-draw answer it is left so for the next setup.
 */
#include "ingame/panels/draw/FacilitySelectView.h"
#include "engine/runtime/Runtime.h"

#include "ingame/panels/draw/TokenSpending.h"
#include "ui/input/DoubleClickChecker.h"

namespace Torv::App::InGame::View {

void FacilitySelectView::Awake() {
    FacilityCardScreen::Awake();
    m_tileInfoPanelView = FindTileInfoPanelView();
}

void FacilitySelectView::OnPeekClosed() {
    ClosePanel(m_tileInfoPanelView);
}

Task<> FacilitySelectView::SetupTask(Data::UpgradeFacilityArgs args, bool isShow, bool isRelottery, bool isReplace,
                                     std::function<void(int)> holdEvent) {
    // The deal covers the board: what the player last looked at on it goes.
    ClosePanel(m_tileInfoPanelView);
    if (args.IsFreeRelottery)
        m_parts.relotteryButtonView->SetFreeText();
    else
        m_parts.relotteryButtonView->SetCount(args.RelotteryTokenCount);
    // PrevFreeRelottery tells that the re-draw behind this deal was free, so no spent token is
    // shown; IsFreeRelottery concerns the next one.
    if (isRelottery && !args.PrevFreeRelottery)
        ShowSpentToken(Data::TokenType::FacilityRelottery);
    ShowReplaceTokens(args, isReplace);
    // After a re-draw the controls stay up while the new cards arrive.
    if (!isRelottery)
        m_parts.buttonUIGroup->SetActive(false);
    m_parts.facilitySelectViewRoot->SetActive(true);
    // Without isShow the present cards, their hold marks and the preview state stay as they are,
    // and holdEvent goes unused.
    if (isShow)
        co_await BuildCardsTask(std::move(args), {.gap = 50, .holdEvent = std::move(holdEvent)});
    m_parts.buttonUIGroup->SetActive(true);
}

Task<int> FacilitySelectView::SelectFacilityAsync() {
    DoubleClickChecker::EnableDoubleClick();
    // Tied to the scope, so double click is switched off again however the wait ends.
    const ScopeGuard confirmation([] { DoubleClickChecker::DisableDoubleClick(); });
    const int result =
        co_await FirstAnswerTask({{m_parts.skipButton->OnClick(), k_skip},
                                  {m_parts.relotteryButtonView->OnClickButtonAsObservable(), k_relottery},
                                  {m_parts.replaceButtonView->OnClickButtonAsObservable(), k_replace}});
    // On a re-draw the panel stays up until the new deal arrives.
    if (result != k_relottery)
        m_parts.facilitySelectViewRoot->SetActive(false);
    co_return result;
}

void FacilitySelectView::SetHold(int index, bool isHold) {
    // Matches the entry index and not the position in the row, since skipped entries make them
    // differ; an index without a card changes nothing.
    for (FacilitySelectUI* card : m_facilitiySelectUIs)
        if (card->Index() == index)
            card->SetHold(isHold);
}

} // namespace Torv::App::InGame::View
