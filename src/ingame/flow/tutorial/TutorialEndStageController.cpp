/*
 * Runs the end of a tutorial stage, with three ways out: a failed stage leads to a retry or the
 * title, the last clear to a closing message and the title, and any other clear through rewards
 * and shop to the next stage. After the first stage, dialogues are laid over these steps. Those
 * over messages are spawned and run alongside, while the shop's is awaited. They go through the
 * one dialogue view, which keeps them from overlapping.
 */
#include "ingame/flow/tutorial/TutorialEndStageController.h"

#include "core/run/PlayData.h"
#include "core/run/RunLevel.h"
#include "core/save/UserData.h"
#include "core/service/GamesServiceIds.h"
#include "core/service/MobileLeaderboardManager.h"
#include "core/text/TextTable.h"
#include "core/text/TextUtility.h"
#include "engine/scene/SceneManager.h"
#include "ingame/flow/tutorial/TutorialDialogueView.h"
#include "ingame/flow/windows/MessageWindow.h"
#include "ingame/panels/shop/ShopView.h"
#include "ui/transition/WipeManager.h"

namespace Torv::App::InGame::View {
namespace {

Data::PlayData& Play() {
    return *Data::PlayData::Instance();
}

LiveText UIText(const char* key) {
    return TextTable::Follow(TextTable::GetUIText, key);
}

} // namespace

TutorialEndStageController::TutorialEndStageController(const EndStageController::Views& views,
                                                       TutorialDialogueView& tutorialDialogueView)
    : EndStageController(views), m_tutorialDialogueView(tutorialDialogueView) {}

Task<> TutorialEndStageController::EndLevelTask(StageEndArgs args) {
    co_await StopStageTask();
    auto& messages = m_views.messageWindow;
    const int stage = Play().StageLevel;

    if (!args.IsCleared) {
        const int answer =
            co_await messages.ShowInOutTask(TextUtility::LiveTagText(UIText("GameOverText")), UIText("RetryButtonText"),
                                            UIText("GoTitleText"), false, true);
        // Answer 1 is the second button, the way to the title; any other answer loads the game
        // scene again.
        co_await LeaveTask(answer == 1 ? "Title_Mobile" : "InGame_Mobile");
        co_return;
    }

    // The tutorial is over with its last clear, before its messages: closing the game at them does not bring it back.
    const bool isLastStage = stage >= Data::RunLevelStageCount();
    if (isLastStage) {
        auto* userData = UserData::Instance();
        userData->IsFirstPlay = false;
        userData->SaveUserData();
        if (auto* leaderboards = MobileLeaderboardManager::Instance())
            leaderboards->OpenAchievement(Achievements::Tutorial);
    }

    // Spawned, not awaited, because the dialogue has to appear while the clear message below is
    // running. If it is still up when the reward's dialogue comes due, that one waits its turn.
    if (stage == 1)
        m_life.Spawn(TutorialDialogueTask10());
    co_await ClearMessageTask(args);

    if (isLastStage) {
        // The clear message is hidden first, since the closing message uses the same window. The
        // return below skips the rewards, the shop and the next stage.
        co_await messages.HideTask(true);
        co_await messages.ShowInOutTask(TextUtility::LiveTagText(UIText("GameClearText")), UIText("GoTitleText"), false,
                                        true);
        co_await LeaveTask("Title_Mobile");
        co_return;
    }

    if (stage == 1)
        m_life.Spawn(TutorialDialogueTask11());
    co_await TokenRewardTask(args);
    co_await WaitShopTask(args.ShopData);
    StartNextStage();
}

Task<> TutorialEndStageController::LeaveTask(std::string nextScene) {
    // Sent before the wipe and the load, so that subscribers hear of the end while this scene
    // still exists.
    m_GameEndSubject.OnNext();
    // Without a wipe manager the scene changes at once.
    if (auto* wipe = WipeManager::TryInstance())
        co_await wipe->InTask();
    SceneManager::Instance().LoadScene(nextScene);
}

Task<> TutorialEndStageController::WaitShopTask(std::shared_ptr<ShopData> shopData) {
    co_await ShowShopTask(std::move(shopData));
    // The level is still that of the stage just cleared, because EndLevelTask starts the next one
    // only after the shop. Awaiting the dialogue puts off the wait for the shop's close until its
    // last page is dismissed.
    if (Play().StageLevel == 1)
        co_await TutorialDialogueTask12();
    co_await m_views.shopView.WaitShopTask();
}

Task<> TutorialEndStageController::TutorialDialogueTask10() {
    // The delay runs on unscaled time, and false lets the dialogue close by itself after its last
    // page.
    return m_tutorialDialogueView.DelayPlayDialogueTask("Section10", 1, false);
}

Task<> TutorialEndStageController::TutorialDialogueTask11() {
    return m_tutorialDialogueView.DelayPlayDialogueTask("Section11", 1, false);
}

Task<> TutorialEndStageController::TutorialDialogueTask12() {
    return m_tutorialDialogueView.DelayPlayDialogueTask("Section12", 0.5f, false);
}

Task<> TutorialEndStageController::TutorialDialogueTask15() {
    return m_tutorialDialogueView.DelayPlayDialogueTask("Section15", 1, false);
}

} // namespace Torv::App::InGame::View
