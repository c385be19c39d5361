#pragma once

#include "engine/runtime/Lifetime.h"
#include "ingame/ViewInterfaces.h"
#include "model/IGameLogic.h"

namespace Torv::App::InGame::View {
class ItemInfoPanelView;
class TutorialDialogueView;
} // namespace Torv::App::InGame::View

namespace Torv::App::InGame::Presenter {

/// Joins one run's model to the views of the in-game scene. It owns no rule: it sets the scene up in a fixed order,
/// hands every model event to the view that shows it and every view input to the command that carries it out.
class InGamePresenter {
public:
    struct Views {
        IViewInitializer& viewInitializer;
        IStartStageController& startStageController;
        IMainGameViewController& mainGameViewController;
        IUpgradeFacilityViewController& upgradeFacilityViewController;
        IEndLevelViewController& endLevelViewController;
        IRewardRankingController& rewardRankingController;
        ICharacterViewUpdater& characterViewUpdater;
        ITileInfoPanelUpdater& tileInfoPanelUpdater;
        ITileViewUpdater& tileViewUpdater;
        ITimerViewUpdater& timerViewUpdater;
        IItemViewUpdater& itemViewUpdater;
        IDevelopmentLevelViewUpdater& developmentLevelViewUpdater;
        IMainMenuView& mainMenuView;
    };

    InGamePresenter(Model::IGameLogic& gameLogic, const Views& views);

    /// The item info panel's focus stream and its show operation, set by the scene before the set-up.
    void SetItemInfoPanel(Stream<std::string> onFocusItem,
                          std::function<Task<>(Data::ShowItemInfoPanelArgs)> showItemInfoPanel);
    /// Plays the first dialogue section before a tutorial run is set up.
    void SetTutorialDialogue(std::function<Task<>()> playFirstSection);

    /// Sets the views up, uncovers the screen, subscribes both sides and starts the run. The view operations that it
    /// starts from model events belong to `ct` and stop with it; nothing else of the set-up tests it after its start.
    Task<> SetupTask(CancellationToken ct);

    /// Drops every subscription and ends the model. Later signals of either side reach nothing.
    void GameEnd();

    /// From the set-up's subscriptions to GameEnd.
    bool IsWired() const { return m_isWired; }

private:
    void RegisterViewEvent(CancellationToken ct);
    void RegisterModelEvent(CancellationToken ct);

    /// Starts a view operation for each value, owned by ct.
    template <class T, class F>
    void Present(const CancellationToken& ct, Stream<T> stream, F operation);

    Model::IGameLogic& m_gameLogic;
    Views m_views;
    Stream<std::string> m_onFocusItem;
    std::function<Task<>(Data::ShowItemInfoPanelArgs)> m_showItemInfoPanel;
    std::function<Task<>()> m_playFirstTutorialSection;
    SubscriptionBag m_disposables;
    bool m_isWired = false;
};

} // namespace Torv::App::InGame::Presenter
