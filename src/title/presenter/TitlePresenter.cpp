/*
 * Connects the title's buttons to the windows they open and to the start of a run. SetupTask binds
 * the buttons only after the wipe has uncovered the screen. The new-game and continue paths both
 * fill PlayData and end in GameStartTask, which drops the button subscriptions, covers the screen
 * and loads the game scene. Tasks started by buttons belong to the presenter's lifetime.
 */
#include "title/presenter/TitlePresenter.h"

#include "core/common/TimeScaleManager.h"
#include "core/run/PlayData.h"
#include "core/save/UserData.h"
#include "core/service/MobileLeaderboardManager.h"
#include "core/settings/GameSetting.h"
#include "core/text/TextTable.h"
#include "engine/platform/Engine.h"
#include "title/library/LibraryWindowUI.h"
#include "title/model/TitleModel.h"
#include "title/view/GameSelectView.h"
#include "title/view/HistoryView.h"
#include "title/view/StatisticsView.h"
#include "title/view/TitleButtonGroup.h"
#include "title/view/UnlockView.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialog/SystemDialog.h"
#include "ui/options/OptionMenu.h"
#include "ui/transition/WipeManager.h"

namespace Torv::App::Title::Presenter {

using InGame::Data::PlayData;

TitlePresenter::TitlePresenter(Model::TitleModel& model, View::TitleButtonGroup& buttonGroup,
                               View::RankingView& rankingView, View::HistoryView& historyView,
                               View::GameSelectView& gameSelectView, View::StatisticsView& statisticsView,
                               LibraryWindowUI& libraryUI, View::UnlockView& unlockView)
    : m_model(model), m_buttonGroup(buttonGroup), m_rankingView(rankingView), m_historyView(historyView),
      m_gameSelectView(gameSelectView), m_statisticsView(statisticsView), m_libraryUI(libraryUI),
      m_unlockView(unlockView) {}

// The token is tested again after the waits for the view and the wipe, so a cancelled set-up stops
// before it binds the buttons.
Task<> TitlePresenter::SetupTask(CancellationToken token) {
    if (token.IsCancelled())
        co_return;
    TimeScaleManager::Instance()->ResetTimescale();
    co_await SetupViewTask(token);
    if (token.IsCancelled())
        co_return;
    co_await WipeManager::Instance()->OutTask();
    if (token.IsCancelled())
        co_return;
    // Bound after the wipe, so clicks made while the screen is still covered start nothing.
    RegisterModelEvent(token);
    co_await m_unlockView.CheckUnlockTask();
}

Task<> TitlePresenter::SetupViewTask(CancellationToken token) {
    if (token.IsCancelled())
        co_return;
    AudioManager::Instance()->PlayBGM(BGMKey::Main);
}

void TitlePresenter::RegisterModelEvent([[maybe_unused]] CancellationToken token) {
    View::TitleButtonGroup& buttons = m_buttonGroup;
    m_disposables.Add(buttons.OnClickStartButton().Subscribe([this] { Run(OpenGameSelectMenuTask()); }));
    m_disposables.Add(buttons.OnClickContinueButton().Subscribe([this] { ContinueGame(); }));
    m_disposables.Add(buttons.OnClickSettingButton().Subscribe([this] { OpenOptionMenu(); }));
    m_disposables.Add(buttons.OnClickExitButton().Subscribe([this] { m_model.GameEnd(); }));
    m_disposables.Add(buttons.OnClickWishlistButton().Subscribe([] {}));
    m_disposables.Add(buttons.OnClickInviteLinkButton().Subscribe([] {
        const std::string& link = Settings::GameSetting::Instance()->ChatServerInviteLink;
        if (!link.empty())
            Engine::Instance().GetDevice().OpenLink(link);
    }));
    m_disposables.Add(
        buttons.OnClickRankingButton().Subscribe([] { MobileLeaderboardManager::Instance()->ShowLeaderboard(""); }));
    m_disposables.Add(buttons.OnClickHistoryButton().Subscribe([this] { Run(m_historyView.ShowHistoryTask()); }));
    m_disposables.Add(buttons.OnClickLibraryButton().Subscribe([this] {
        // Clicks are counted rather than dropped: one made while the queue task runs is picked up
        // by its loop, without a second task.
        ++m_pendingLibraryClicks;
        if (!m_isLibraryOpening)
            Run(OpenLibraryQueueTask());
    }));
    m_disposables.Add(
        buttons.OnClickStatisticsButton().Subscribe([this] { Run(m_statisticsView.ShowStatisticsTask()); }));
}

Task<> TitlePresenter::OpenLibraryQueueTask() {
    m_isLibraryOpening = true;
    while (m_pendingLibraryClicks > 0) {
        // Taken off before the await, so clicks that arrive during the opening add to the count
        // and are seen by the next test. Two such clicks cause two more calls, which return at
        // once while the window is open.
        --m_pendingLibraryClicks;
        co_await m_libraryUI.OpenTask();
    }
    m_isLibraryOpening = false;
}

Task<> TitlePresenter::OpenGameSelectMenuTask() {
    UserData& userData = *UserData::Instance();
    PlayData& playData = *PlayData::Instance();
    // A first play goes straight to the tutorial, without the dialog or the mode selection.
    if (userData.IsFirstPlay) {
        playData.IsTuorial = true;
        playData.IsContinue = false;
        Run(GameStartTask("Tutorial", "OfficeTown"));
        co_return;
    }
    // An interrupted run must be given up before a new one is chosen. A dialog result of 1 keeps
    // the snapshot and ends here.
    if (userData.InterruptionData) {
        auto& dialog = Core::DialogManager::GetSystemDialog();
        const auto text = [](std::string key) { return TextTable::Follow(TextTable::GetUIText, std::move(key)); };
        dialog.Setup(text("ConfirmButton"), text("ContinueDestructionText"),
                     {Core::DialogButtonData::DecideButton(text("YesText")),
                      Core::DialogButtonData::DecideButton(text("NoText"))});
        if (co_await dialog.WaitClickTask(true, true) == 1)
            co_return;
        // The snapshot may have been dropped while the dialog was open.
        if (userData.InterruptionData && userData.InterruptionData->playRecordData.isNotCleard)
            userData.StatisticsData.currentWinStreak = 0;
        // Dropped after the streak test, which reads the snapshot, and saved after both changes so
        // that they are stored together.
        userData.InterruptionData.reset();
        userData.SaveUserData();
        m_buttonGroup.HideContinueButton();
    }
    playData.IsContinue = false;
    // Backing out of the selection starts nothing, but a snapshot given up above stays dropped.
    if (!co_await m_gameSelectView.ShowTask())
        co_return;
    // A null mode stands for the tutorial.
    View::IGameMode* mode = m_gameSelectView.CurrentGameMode;
    playData.IsTuorial = mode == nullptr;
    if (mode)
        Run(GameStartTask(mode->GetLevelID(), mode->GetTownID()));
    else
        Run(GameStartTask("Tutorial", "OfficeTown"));
}

// The snapshot is only read here and stays in the user data. Without one the click does nothing.
void TitlePresenter::ContinueGame() {
    const auto& snapshot = UserData::Instance()->InterruptionData;
    if (!snapshot)
        return;
    PlayData& playData = *PlayData::Instance();
    playData.IsContinue = true;
    playData.IsTuorial = snapshot->levelID == "Tutorial";
    Run(GameStartTask(snapshot->levelID, snapshot->townID));
}

// The names are taken by value because the task outlives the call: ContinueGame passes strings
// that belong to the snapshot.
Task<> TitlePresenter::GameStartTask(std::string gameLevelID, std::string TownID) {
    // Cleared first, so that no button can start a second run or open a window while the wipe
    // covers the screen.
    m_disposables.Clear();
    AudioManager::Instance()->DontDestroyPlaySE(SEKey::TransitionInGame, true);
    PlayData& playData = *PlayData::Instance();
    playData.GameLevelID = std::move(gameLevelID);
    playData.TownID = std::move(TownID);
    co_await WipeManager::Instance()->InTask();
    // Loaded once the wipe is complete and PlayData holds the level and town.
    SceneManager::Instance().LoadScene("InGame_Mobile");
}

void TitlePresenter::OpenOptionMenu() {
    Run(OptionMenu::Instance()->OpenTask(false));
}

} // namespace Torv::App::Title::Presenter
