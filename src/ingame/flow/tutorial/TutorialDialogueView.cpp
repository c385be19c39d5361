/*
 * Plays keyed dialogues one at a time over a paused game. A call counts itself as waiting, takes
 * the busy flag once it is free, closes a held dialogue if there is one, then pauses, shows its
 * pages and either closes or stays held. CloseTask is the single place that hides the dialogue and
 * lifts the pause. Each coroutine keeps a handle to the view and tests it after a suspension,
 * because the scene may go away in the meantime.
 */
#include "ingame/flow/tutorial/TutorialDialogueView.h"

#include "core/common/TimeScaleManager.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Tween.h"
#include "ingame/board/tiles/TileViewManager.h"

namespace Torv::App::InGame::View {
namespace {

constexpr float k_spotlightSeconds = 0.3f;

} // namespace

void TutorialDialogueView::Start() {
    if (!m_tileViewManager)
        m_tileViewManager = SceneManager::Instance().Root().GetInChildren<TileViewManager>();
}

void TutorialDialogueView::UpdateBlocker() {
    // A dialogue that is due already blocks input, through its delay and its wait for a turn. A
    // held one lets input through, because the player has to act on the game to end it.
    const bool block = m_waiting > 0 || (m_isPlaying && !m_isHeld);
    m_parts.blockMaskRect->SetActive(block);
}

Task<> TutorialDialogueView::DelayPlayDialogueTask(std::string key, float delay, bool manualEndDialogue) {
    const Handle<TutorialDialogueView> self(this);
    ++m_waiting;
    UpdateBlocker();
    co_await DelayUnscaled(delay);
    if (!self)
        co_return;
    // The blocker is not updated here: PlayDialogueTask counts the call again before it updates
    // it, so the blocker does not drop in between.
    --m_waiting;
    co_await PlayDialogueTask(std::move(key), manualEndDialogue);
}

Task<> TutorialDialogueView::PlayDialogueTask(std::string key, bool manualEndDialogue) {
    const Handle<TutorialDialogueView> self(this);
    ++m_waiting;
    UpdateBlocker();
    co_await WaitUntil([self] { return !self || !self->m_isBusy; });
    if (!self)
        co_return;
    // Taken before any further suspension, so that a caller whose wait is checked later finds the
    // view busy.
    m_isBusy = true;
    --m_waiting;
    // A held dialogue makes way for the next one.
    if (m_isHeld)
        co_await CloseTask();
    if (!self)
        co_return;

    // Ids start at 1, so the initial close request of -1 matches no dialogue.
    const int id = m_current = ++m_nextId;
    m_currentKey = key;
    m_isPlaying = true;
    m_isHeld = false;
    if (m_tileViewManager)
        m_tileViewManager->SetColliderTemporary(false);
    UpdateBlocker();
    if (!m_hasPause) {
        TimeScaleManager::Instance()->AddTimeScale(0);
        m_hasPause = true;
    }
    m_parts.rootRect->SetActive(true);
    m_parts.maskParentRect->SetActive(true);

    co_await InternalPlayDialogTask(std::move(key), manualEndDialogue);
    if (!self)
        co_return;

    if (m_tileViewManager)
        m_tileViewManager->ResetCollider();
    // A close request counts only for the id it was made for: one made during dialogue 3 closes 3
    // after its last page and leaves 4 alone. A held dialogue gives up the busy flag and the
    // board's input but keeps its pause until it is closed.
    if (manualEndDialogue && m_closeRequested != id) {
        m_isHeld = true;
        m_isBusy = false;
        UpdateBlocker();
        co_return;
    }
    co_await CloseTask();
    if (self)
        m_isBusy = false;
}

Task<> TutorialDialogueView::EndDialogueTask() {
    const Handle<TutorialDialogueView> self(this);
    if (m_isPlaying && !m_isHeld) {
        // Its pages are still showing: it closes after the last one, whatever its mode.
        m_closeRequested = m_current;
        const int id = m_current;
        // The id is compared as well, since the next dialogue may have started, and set the
        // playing flag again, before this condition is checked.
        co_await WaitUntil([self, id] { return !self || self->m_current != id || !self->m_isPlaying; });
        co_return;
    }
    // Held and busy together mean that another call is already closing the dialogue; a second
    // close would run the same steps twice.
    if (!m_isHeld || m_isBusy)
        co_return;
    m_isBusy = true;
    co_await CloseTask();
    if (self)
        m_isBusy = false;
}

Task<> TutorialDialogueView::CloseTask() {
    const Handle<TutorialDialogueView> self(this);
    if (m_isPlaying) {
        m_parts.maskParentRect->SetActive(false);
        co_await m_parts.dialog->EndTask(m_life.Token());
        if (!self)
            co_return;
        m_parts.rootRect->SetActive(false);
        // The flag pairs each added time scale with one removal, so a pause set by someone else is
        // not taken off here.
        if (m_hasPause) {
            if (auto* timeScale = TimeScaleManager::Instance())
                timeScale->RemoveCurrentTimeScale();
            m_hasPause = false;
        }
    }
    m_isPlaying = false;
    m_isHeld = false;
    UpdateBlocker();
}

Task<> TutorialDialogueView::InternalPlayDialogTask(std::string key, bool manualEndDialogue) {
    const Handle<TutorialDialogueView> self(this);
    std::vector<TutorialSection> pages = m_sectionGroup.GetSections(key);
    if (pages.empty()) {
        Log::Warning("The tutorial has no dialogue {}", key);
        // An unknown key still gets one empty page, so that front() and back() below are valid and
        // the caller's await completes in the usual way.
        pages.emplace_back(std::string(), std::nullopt, std::nullopt);
    }

    Node& balloon = m_parts.dialog->GetNode();
    Node& spot = *m_parts.unmaskRect;
    // The balloon pops in where the first page with a position wants it, even if earlier pages
    // have none; with no position at all it stands at zero.
    const auto withWindow =
        std::ranges::find_if(pages, [](const auto& page) { return page.windowPosition().has_value(); });
    balloon.SetAnchoredPosition(withWindow == pages.end() ? Vec2{} : *withWindow->windowPosition());
    const auto withMask = std::ranges::find_if(pages, [](const auto& page) { return page.maskRect().has_value(); });
    spot.SetAnchoredPosition(withMask == pages.end() ? Vec2{} : Vec2{withMask->maskRect()->x, withMask->maskRect()->y});
    // The hole starts closed at its first target, so it opens in place instead of sliding in.
    spot.SetSize({0, 0});

    co_await m_parts.dialog->InitializeTask(pages.front().text(), m_life.Token());
    bool isOpen = false;
    for (const TutorialSection& page : pages) {
        // The last page of a section that stays open asks for an action on the board or a card, which ends it.
        const bool isDismissed = !manualEndDialogue || &page != &pages.back();
        if (!self)
            co_return;
        std::vector<Task<>> steps;
        if (const auto& rect = page.maskRect()) {
            const Vec2 position{rect->x, rect->y};
            // An open hole slides to its new place, while a closed one has no size and can jump
            // unseen. If the second of three pages has no mask, the hole shrinks there, then
            // reopens at the third page's place.
            if (isOpen)
                steps.push_back(Tweens::AnchoredPosition(spot, position, k_spotlightSeconds).SetUnscaled().Wait());
            else
                spot.SetAnchoredPosition(position);
            steps.push_back(
                Tweens::SizeDelta(spot, {rect->width, rect->height}, k_spotlightSeconds).SetUnscaled().Wait());
            isOpen = true;
        } else {
            isOpen = false;
            steps.push_back(Tweens::SizeDelta(spot, {0, 0}, k_spotlightSeconds).SetUnscaled().Wait());
        }
        if (const auto& position = page.windowPosition())
            balloon.SetAnchoredPosition(*position);
        steps.push_back(m_parts.dialog->ShowTextTask(page.text(), m_life.Token(), isDismissed));
        // The spotlight moves while the text types, and the next page starts only when both are
        // done.
        co_await WhenAll(std::move(steps));
    }
}

} // namespace Torv::App::InGame::View
