#include "ingame/flow/menu/MainMenuView.h"

#include "core/run/PlayData.h"
#include "core/save/UserData.h"
#include "engine/scene/SceneManager.h"
#include "ingame/InGameLayout.h"
#include "ingame/board/tiles/TileViewManager.h"
#include "ingame/flow/hud/HudButtonGuard.h"
#include "ingame/flow/menu/RunState.h"
#include "ingame/flow/windows/FirstClick.h"
#include "ui/animation/ClipAnimationExtension.h"
#include "ui/input/SelectableExtensions.h"
#include "ui/options/OptionMenu.h"
#include "ui/transition/WipeManager.h"

namespace Torv::App::InGame::View {
namespace {

enum Answer { k_title, k_retry, k_setting, k_close };

} // namespace

void MainMenuView::Awake() {
    m_tileViewManager = &SceneView<TileViewManager>();
    m_parts.root->SetActive(false);
}

void MainMenuView::Start() {
    m_parts.menuIconButton->GetNode().Add<HudButtonGuard>(*m_parts.menuIconButton,
                                                          [this] { return CanOpenRunWindow(m_isOpen); });
    Core::OnLeftClickAsObservable(*m_parts.menuIconButton)
        .Subscribe([this](const PointerEvent&) { Life().Spawn(OpenMenuTask()); })
        .AddTo(Life());
}

Task<> MainMenuView::OpenMenuTask() {
    if (!OpenRunWindow(m_isOpen, *m_tileViewManager))
        co_return;
    m_parts.root->SetActive(true);
    co_await Core::AwaitablePlay(m_parts.animation, "in");

    while (true) {
        const int answer =
            co_await FirstClick({m_parts.titleButton, m_parts.retryButton, m_parts.settingButton, m_parts.closeButton});
        switch (answer) {
        case k_title:
        case k_retry:
            // The stage end may have taken its own way out meanwhile; only the first one counts.
            if (!IsRunOpen())
                continue;
            co_await LeaveTask(answer == k_retry);
            co_return;
        case k_setting:
            if (auto* options = OptionMenu::TryInstance())
                Life().Spawn(options->OpenTask(true));
            continue;
        default:
            break;
        }
        break;
    }

    co_await Core::AwaitablePlay(m_parts.animation, "out");
    m_parts.root->SetActive(false);
    CloseRunWindow(m_isOpen, *m_tileViewManager);
}

Task<> MainMenuView::LeaveTask(bool isRetry) {
    // A retry gives the run up at once, before the wipe, so that closing the game meanwhile gives it up too. Going to
    // the title leaves the suspended run in the saves, for the title to continue from the start of its stage.
    if (isRetry) {
        auto& playData = *Data::PlayData::Instance();
        auto& userData = *UserData::Instance();
        if (playData.PlayRecordData.isNotCleard)
            userData.StatisticsData.currentWinStreak = 0;
        userData.InterruptionData.reset();
        userData.SaveUserData();
        playData.IsContinue = false;
    }
    m_GameEndSubject.OnNext();
    if (auto* wipe = WipeManager::TryInstance())
        co_await wipe->InTask();
    SceneManager::Instance().LoadScene(isRetry ? "InGame_Mobile" : "Title_Mobile");
}

} // namespace Torv::App::InGame::View
