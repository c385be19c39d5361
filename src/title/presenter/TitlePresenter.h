#pragma once

#include "engine/runtime/Lifetime.h"

namespace Torv {
class LibraryWindowUI;
}

namespace Torv::App::Title::Model {
class TitleModel;
}

namespace Torv::App::Title::View {
class TitleButtonGroup;
class RankingView;
class HistoryView;
class GameSelectView;
class StatisticsView;
class UnlockView;
} // namespace Torv::App::Title::View

namespace Torv::App::Title::Presenter {

/// Starts or resumes a run from the title, and opens the title's windows.
class TitlePresenter {
public:
    TitlePresenter(Model::TitleModel& model, View::TitleButtonGroup& buttonGroup, View::RankingView& rankingView,
                   View::HistoryView& historyView, View::GameSelectView& gameSelectView,
                   View::StatisticsView& statisticsView, LibraryWindowUI& libraryUI, View::UnlockView& unlockView);

    /// Music, the uncovering wipe, the buttons and then the unlock check.
    Task<> SetupTask(CancellationToken token);
    Task<> OpenGameSelectMenuTask();
    void ContinueGame();
    Task<> GameStartTask(std::string gameLevelID, std::string TownID);
    void OpenOptionMenu();

private:
    Task<> SetupViewTask(CancellationToken token);
    void RegisterModelEvent(CancellationToken token);
    Task<> OpenLibraryQueueTask();
    /// Owns what the buttons start; it ends with the presenter.
    void Run(Task<> task) { m_life.Spawn(std::move(task)); }

    Model::TitleModel& m_model;
    View::TitleButtonGroup& m_buttonGroup;
    View::RankingView& m_rankingView;
    View::HistoryView& m_historyView;
    View::GameSelectView& m_gameSelectView;
    View::StatisticsView& m_statisticsView;
    LibraryWindowUI& m_libraryUI;
    View::UnlockView& m_unlockView;
    SubscriptionBag m_disposables;
    Lifetime m_life;
    int m_pendingLibraryClicks = 0;
    bool m_isLibraryOpening = false;
};

} // namespace Torv::App::Title::Presenter
