/*
 * Runs the how-to-play pages as one coroutine: the window is shown, a loop waits for one of three
 * buttons and moves the page index, and the window is hidden after its closing clip.
 * OpenFistPlayTask wraps that coroutine in a zero time scale with the board's colliders off, then
 * saves that the first play is over. The open flag is raised before the first suspension and
 * dropped at the very end, so a second call during either clip is turned away too.
 */
#include "ingame/flow/menu/TutorialView.h"

#include "core/common/TimeScaleManager.h"
#include "core/save/UserData.h"
#include "ingame/InGameLayout.h"
#include "ingame/board/tiles/TileViewManager.h"
#include "ingame/flow/windows/FirstClick.h"
#include "ui/animation/ClipAnimationExtension.h"
#include "ui/input/SelectableExtensions.h"

namespace Torv::App::InGame::View {
namespace {

// The values are positions in the button list that OpenTask hands to FirstClick, so both must keep
// the same order.
enum Answer { k_prev, k_next, k_close };

} // namespace

void TutorialView::Awake() {
    if (auto* root = SceneManager::Instance().Root().GetInChildren<TileViewManager>())
        m_tileViewManager = root;
    m_parts.root->SetActive(false);
}

void TutorialView::ShowPage(int index) {
    if (index < 0 || index >= std::ssize(m_parts.pages))
        return;
    for (int i = 0; i < std::ssize(m_parts.pages); ++i)
        m_parts.pages[static_cast<std::size_t>(i)]->SetActive(i == index);
}

Task<> TutorialView::OpenTask() {
    if (m_isOpen)
        co_return;
    m_isOpen = true;
    const int count = static_cast<int>(m_parts.pages.size());
    int index = 0;
    m_parts.root->SetActive(true);
    ShowPage(0);
    m_parts.prevButton->GetNode().SetActive(false);
    m_parts.nextButton->GetNode().SetActive(true);
    co_await Core::AwaitablePlay(m_parts.animation, "in");

    while (true) {
        const int answer = co_await FirstClick({m_parts.prevButton, m_parts.nextButton, m_parts.closeButton});
        if (answer == k_close)
            break;
        const int next = answer == k_prev ? index - 1 : index + 1;
        // With three pages, next on index 2 gives 3 and is ignored; the index never leaves 0 to 2.
        if (next < 0 || next >= count)
            continue;
        index = next;
        ShowPage(index);
        m_parts.prevButton->GetNode().SetActive(index > 0);
        m_parts.nextButton->GetNode().SetActive(index < count - 1);
    }
    co_await Core::AwaitablePlay(m_parts.animation, "out");
    m_parts.root->SetActive(false);
    m_isOpen = false;
}

Task<> TutorialView::OpenFistPlayTask() {
    auto* userData = UserData::Instance();
    // Without the open check, OpenTask would return at once and the first play would be saved as
    // over with no page shown by this call.
    if (!userData || !userData->IsFirstPlay || m_isOpen)
        co_return;
    TimeScaleManager::Instance()->AddTimeScale(0);
    if (m_tileViewManager)
        m_tileViewManager->SetColliderTemporary(false);
    co_await OpenTask();
    userData->IsFirstPlay = false;
    userData->SaveUserData();
    if (m_tileViewManager)
        m_tileViewManager->ResetCollider();
    TimeScaleManager::Instance()->RemoveCurrentTimeScale();
}

} // namespace Torv::App::InGame::View
