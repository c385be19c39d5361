/*
 * Runs the facility choice of the tutorial, with dialogue sections placed between its steps.
 * UpgradeFacilityTask opens the cards and then waits on m_tileSelectSubject, while a chain of
 * spawned tasks leads from card to tile and finally answers it. Backing out of a tile or a
 * replacement returns to the cards without ending that wait. Two counters, one for card rounds and
 * one for tile rounds, pick the section to play, so they have to advance together.
 */
#include "ingame/panels/tutorial/TutorialUpgradeFacilityController.h"

#include "engine/scene/SceneManager.h"
#include "ingame/InGameLayout.h"
#include "ingame/flow/tutorial/TutorialDialogueView.h"
#include "ingame/panels/PanelNeighbours.h"
#include "ingame/panels/cards/MouseOverInfo.h"
#include "ingame/panels/pickers/ReplaceTileSelectView.h"

namespace Torv::App::InGame::View {

TutorialUpgradeFacilityController::TutorialUpgradeFacilityController(FacilitySelectView& facilitySelectView,
                                                                     TileSelectView& tileSelectView,
                                                                     ReplaceTileSelectView& replaceTileSelectView,
                                                                     TileViewManager& tileViewManager,
                                                                     TimerView* timerView,
                                                                     TutorialDialogueView& tutorialDialogueView)
    : UpgradeFacilityController(facilitySelectView, tileSelectView, replaceTileSelectView, tileViewManager, timerView),
      m_tutorialDialogueView(tutorialDialogueView) {}

std::unique_ptr<TutorialUpgradeFacilityController>
TutorialUpgradeFacilityController::Create(TutorialDialogueView& tutorialDialogueView) {
    // Stays null in a build without the HUD; the code that uses the timer is compiled out there
    // too.
    TimerView* timer = nullptr;
#if TORV_PANELS_HAVE_HUD
    timer = SceneManager::Instance().Root().GetInChildren<TimerView>();
#endif
    return std::make_unique<TutorialUpgradeFacilityController>(
        SceneView<FacilitySelectView>(), SceneView<TileSelectView>(), SceneView<ReplaceTileSelectView>(),
        SceneView<TileViewManager>(), timer, tutorialDialogueView);
}

Task<> TutorialUpgradeFacilityController::UpgradeFacilityTask(Data::UpgradeFacilityArgs args) {
    if (auto* audio = AudioManager::TryInstance())
        audio->PlaySE(SEKey::StartFacilitySelect);
#if TORV_PANELS_HAVE_HUD
    // The handle skips a timer that is null or already destroyed.
    if (const Handle<TimerView> timer(m_timerView); timer)
        co_await timer->DestroyUpgradeIconTask();
#endif
    m_life.Spawn(FacilitySelectTask(args, true, false, false));
    // Counted once per round here; returning to the cards after a cancel does not count.
    ++m_facilitySelectNum;
    if (auto* info = MouseOverInfo::Instance())
        info->HideInfo();
    // Stays pending through re-draws and cancels. An empty value means the player skipped, so
    // nothing is placed.
    const std::optional<TileSelectData> chosen = co_await m_tileSelectSubject.First();
    if (!chosen) {
        m_facilitySelectSubject.OnNext({.IsSkip = true});
        co_return;
    }
    co_await PlaceTask(*chosen);
}

// Returns without waiting for the player: the choice still reaches UpgradeFacilityTask through
// m_tileSelectSubject. A replacement comes back with isShow false and so starts no dialogue.
Task<> TutorialUpgradeFacilityController::ReLotteryFacilityTask(Data::UpgradeFacilityArgs args) {
    m_life.Spawn(FacilitySelectTask(args, !args.IsReplace, args.IsRelottery, args.IsReplace));
    return {};
}

void TutorialUpgradeFacilityController::SelectFacilityTutorialTask() {
    struct Step {
        const char* section;
        bool manualEndDialogue;
    };
    // Indexed by the round: 0 plays Section4, 1 Section8, 2 nothing, 3 Section14. Later rounds
    // fall outside the table and are silent.
    static constexpr std::array<std::optional<Step>, 4> k_sections{Step{"Section4", true}, Step{"Section8", true},
                                                                   std::nullopt, Step{"Section14", false}};
    if (m_facilitySelectNum < 0 || m_facilitySelectNum >= std::ssize(k_sections))
        return;
    if (const auto& step = k_sections[m_facilitySelectNum])
        m_life.Spawn(m_tutorialDialogueView.DelayPlayDialogueTask(step->section, 1, step->manualEndDialogue));
}

// Closes the dialogue of the card step first. From the third tile round on, that is all it does.
Task<> TutorialUpgradeFacilityController::SelectTileTutorialTask() {
    co_await m_tutorialDialogueView.EndDialogueTask();
    if (m_tileSelectNum == 0)
        co_await m_tutorialDialogueView.PlayDialogueTask("Section5", true);
    else if (m_tileSelectNum == 1)
        co_await m_tutorialDialogueView.PlayDialogueTask("Section8_2", true);
}

// Must run before m_tileSelectNum goes up, or round 0 would play the section of round 1. The new
// dialogue is spawned, not awaited, so the placement does not wait for it.
Task<> TutorialUpgradeFacilityController::AfterPlacedFacilityTutorialTask() {
    co_await m_tutorialDialogueView.EndDialogueTask();
    if (m_tileSelectNum == 0)
        m_life.Spawn(m_tutorialDialogueView.DelayPlayDialogueTask("Section5_2", 0.75f, false));
    else if (m_tileSelectNum == 1)
        m_life.Spawn(m_tutorialDialogueView.DelayPlayDialogueTask("Section8_3", 0.75f, false));
}

Task<> TutorialUpgradeFacilityController::FacilitySelectTask(Data::UpgradeFacilityArgs args, bool isShow,
                                                             bool isRelottery, bool isReplace) {
    // Taken before the setup is awaited, so the answer wait belongs to this entry even if another
    // one renews the token meanwhile.
    const CancellationToken step = m_disposables.Renew();
    // Tiles take no pointer while the cards are up; choosing a card or skipping turns them on
    // again.
    m_tileViewManager.SetCollider(false);
    if (isShow)
        SelectFacilityTutorialTask();
    const Subject<int>* holds = &m_onHoldFacilitySubject;
    co_await m_facilitySelectView.SetupTask(args, isShow, isRelottery, isReplace,
                                            [holds](int index) { holds->OnNext(index); });
    step.Spawn(AnswerTask(args));
}

Task<> TutorialUpgradeFacilityController::AnswerTask(Data::UpgradeFacilityArgs args) {
    const int answer = co_await m_facilitySelectView.SelectFacilityAsync();
    // The follow-up lives on m_life, not on the step, because it can lead back to
    // FacilitySelectTask, which renews the step.
    m_life.Spawn(FacilitySelectAfterTask(args, answer));
}

// The index is either a card's position in the deal or one of the view's special answers, which
// are sorted out before it is used on the list.
Task<> TutorialUpgradeFacilityController::FacilitySelectAfterTask(Data::UpgradeFacilityArgs args, int facilityIndex) {
    switch (facilityIndex) {
    case FacilitySelectView::k_replace:
        co_await m_tutorialDialogueView.EndDialogueTask();
        m_disposables.Token().Spawn(ReplaceAnswerTask(args));
        co_return;
    case FacilitySelectView::k_relottery:
        co_await m_tutorialDialogueView.EndDialogueTask();
        // No tile answer is sent here, so the round stays open for the new cards.
        m_onClickReLotteryFacilityButtonSubject.OnNext(args.IsFreeRelottery);
        co_return;
    case FacilitySelectView::k_skip:
        co_await m_tutorialDialogueView.EndDialogueTask();
        m_tileSelectSubject.OnNext(std::nullopt);
        m_tileViewManager.SetCollider(true);
        // A skip counts as a tile round too: skipping round 0 lets round 1 play Section8_2, which
        // matches its card dialogue.
        ++m_tileSelectNum;
        co_return;
    default:
        break;
    }
    const auto& deal = args.FacilityDataList;
    // With three cards, index 3 gives null just as an empty entry does, and both lead back to the
    // cards.
    const auto choice = facilityIndex >= 0 && facilityIndex < std::ssize(deal) ? deal[facilityIndex] : nullptr;
    if (!choice) {
        Log::Error("{} 番のカードはありません", facilityIndex);
        m_life.Spawn(FacilitySelectTask(args, false, false, false));
        co_return;
    }
    m_tileViewManager.SetCollider(true);
    co_await m_tileSelectView.SetupTask(args, choice);
    // Taken before the dialogue, which may last a while; the tile wait then belongs to the step in
    // which the card was chosen.
    const CancellationToken step = m_disposables.Token();
    co_await SelectTileTutorialTask();
    step.Spawn(TileAnswerTask(args, facilityIndex, choice));
}

Task<> TutorialUpgradeFacilityController::TileAnswerTask(Data::UpgradeFacilityArgs args, int facilityIndex,
                                                         std::shared_ptr<Data::ChoiceFacilityData> choice) {
    const Vec2Int tile = co_await m_tileSelectView.SelectTileAsync(args, choice);
    if (tile == TilePicking::k_cancelIndex) {
        co_await m_tutorialDialogueView.EndDialogueTask();
        // Opens the cards again with the same deal and no dialogue; neither counter moves.
        m_life.Spawn(FacilitySelectTask(args, false, false, false));
        co_return;
    }
    co_await AfterPlacedFacilityTutorialTask();
    // Resumes UpgradeFacilityTask, which passes this data to PlaceTask.
    m_tileSelectSubject.OnNext(TileSelectData{facilityIndex, tile, choice});
    ++m_tileSelectNum;
}

// Without a result the cards return. Otherwise the result is handled on m_life, apart from the
// step that awaited it.
Task<> TutorialUpgradeFacilityController::ReplaceAnswerTask(Data::UpgradeFacilityArgs args) {
    const auto result = co_await m_replaceTileSelectView.ReplaceSelectTileAsync(args);
    if (!result) {
        m_life.Spawn(FacilitySelectTask(args, false, false, false));
        co_return;
    }
    m_life.Spawn(ReplaceResultTask(result, args));
}

} // namespace Torv::App::InGame::View
