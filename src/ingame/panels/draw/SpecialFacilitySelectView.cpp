#include "ingame/panels/draw/SpecialFacilitySelectView.h"
#include "engine/runtime/Runtime.h"

#include "ingame/panels/draw/TokenSpending.h"
#include "ui/input/DoubleClickChecker.h"

namespace Torv::App::InGame::View {

void SpecialFacilitySelectView::OnPeekOpened() {
    // The card focused before the look needs a fresh first tap afterwards.
    DoubleClickChecker::SetSelectObject(nullptr);
}

Task<> SpecialFacilitySelectView::SetupTask(Data::UpgradeFacilityArgs args, bool isShow, bool isReplace) {
    // The deal covers the board: what the player last looked at on it goes.
    ClosePanel(FindTileInfoPanelView());
    ShowReplaceTokens(args, isReplace);
    m_screen.facilitySelectViewRoot->SetActive(true);
    if (isShow) {
        m_screen.buttonUIGroup->SetActive(false);
        co_await BuildCardsTask(std::move(args), {.gap = 60});
    }
    m_screen.buttonUIGroup->SetActive(true);
}

Task<int> SpecialFacilitySelectView::SelectFacilityTask() {
    const int result = co_await FirstAnswerTask({{m_screen.skipButton->OnClick(), k_skip},
                                                 {m_screen.replaceButtonView->OnClickButtonAsObservable(), k_replace}});
    m_screen.facilitySelectViewRoot->SetActive(false);
    co_return result;
}

} // namespace Torv::App::InGame::View
