/*
 * Builds the in-game node tree and, from the scene's first frame on, ties the run's model, flow
 * controllers and presenter to the views in it. BuildInGameScene adds the views and an InGameScene
 * component; Start then creates the Scope, which looks the views up by type through SceneView, and
 * spawns the presenter's set-up on m_tasks. GameLogic and IsRunOpen read that Scope and answer
 * null or false until it exists. On the way out the tasks end first and the presenter's game end
 * follows, while the Scope lives on until the component is destroyed.
 */
#include "ingame/InGameScene.h"

#include "core/run/PlayData.h"
#include "ingame/InGameLayout.h"
#include "ingame/board/rewards/ItemViewManager.h"
#include "ingame/board/rewards/MoneyView.h"
#include "ingame/board/rewards/ResourceView.h"
#include "ingame/board/rewards/RewardRankingUIView.h"
#include "ingame/board/rewards/RewardViews.h"
#include "ingame/board/rewards/RewordEffectManager.h"
#include "ingame/board/rewards/TokenView.h"
#include "ingame/board/scenery/CharacterCountView.h"
#include "ingame/board/scenery/CharacterViewManager.h"
#include "ingame/board/tiles/BoardViews.h"
#include "ingame/board/tiles/RoundMoneyView.h"
#include "ingame/board/tiles/TileBackGroundView.h"
#include "ingame/board/tiles/TileInfoPanelView.h"
#include "ingame/board/tiles/TileSelectView.h"
#include "ingame/board/tiles/TileViewManager.h"
#include "ingame/flow/EndStageController.h"
#include "ingame/flow/EndlessEndUI.h"
#include "ingame/flow/InGamePresenter.h"
#include "ingame/flow/MainGameViewController.h"
#include "ingame/flow/StartStageController.h"
#include "ingame/flow/ViewInitializer.h"
#include "ingame/flow/hud/HudViews.h"
#include "ingame/flow/hud/PlayModeButtonView.h"
#include "ingame/flow/hud/StageInfoView.h"
#include "ingame/flow/hud/TimerView.h"
#include "ingame/flow/menu/MainMenuView.h"
#include "ingame/flow/menu/MenuViews.h"
#include "ingame/flow/tutorial/TutorialDialogueView.h"
#include "ingame/flow/tutorial/TutorialScope.h"
#include "ingame/flow/windows/GameClearWindow.h"
#include "ingame/flow/windows/GameResultView.h"
#include "ingame/flow/windows/MessageWindow.h"
#include "ingame/flow/windows/UpdateRankingView.h"
#include "ingame/flow/windows/WindowViews.h"
#include "ingame/panels/PanelViews.h"
#include "ingame/panels/cards/ItemInfoPanelView.h"
#include "ingame/panels/draw/SpecialFacilitySelectView.h"
#include "ingame/panels/gauge/DevelopmentLevelView.h"
#include "ingame/panels/pickers/GroundTileSelectView.h"
#include "ingame/panels/pickers/ReplaceTileSelectView.h"
#include "ingame/panels/rewards/ItemSelectView.h"
#include "ingame/panels/rewards/StageRewardView.h"
#include "ingame/panels/shop/ShopView.h"
#include "model/run/GameLogic.h"

namespace Torv::App::InGame {
namespace {

using namespace View;

/// Centred below the board.
constexpr Rect k_endlessToggle{-260, -528, 520, 100};

// Gathers the views that a stage end works with. The Scope calls it twice, once for the ordinary
// controller and once for the tutorial's. Designated initialisers have to keep the order in which
// Views declares its fields.
EndStageController::Views EndStageViews() {
    return {
        .tileManager = SceneView<TileViewManager>(),
        .moneyView = SceneView<MoneyView>(),
        .characterManager = SceneView<CharacterViewManager>(),
        .messageWindow = SceneView<MessageWindow>(),
        .timerView = SceneView<TimerView>(),
        .itemViewManager = SceneView<ItemViewManager>(),
        .tokenView = SceneView<TokenView>(),
        .resourceView = SceneView<ResourceView>(),
        .rewordEffectManager = SceneView<RewordEffectManager>(),
        .shopView = SceneView<ShopView>(),
        .tileInfoPanelView = SceneView<TileInfoPanelView>(),
        .specialFacilitySelectView = SceneView<SpecialFacilitySelectView>(),
        .tileSelectView = SceneView<TileSelectView>(),
        .replaceTileSelectView = SceneView<ReplaceTileSelectView>(),
        .groundTileSelectView = SceneView<GroundTileSelectView>(),
        .gameResultView = SceneView<GameResultView>(),
        .stageRewardView = SceneView<StageRewardView>(),
        .gameClearWindow = SceneView<GameClearWindow>(),
        .updateRankingView = SceneView<UpdateRankingView>(),
    };
}

} // namespace

/// What the scene's root object builds in its first frame and keeps until the scene ends. Members are destroyed
/// in reverse order, so the presenter lets go of the controllers and the model before they go.
struct InGameScene::Scope {
    // Needs the finished view tree: a lookup that finds no view throws std::logic_error, which
    // leaves m_scope null. The ordinary stage end is built in every run, but the presenter gets
    // the tutorial's whenever that pointer is not null. The cast gives both arms of that choice
    // the same interface type, without which the conditional would not yield one reference.
    explicit Scope(Model::IAbilityBuilder& abilityBuilder)
        : gameLogic(TutorialScope::MakeGameLogic(abilityBuilder)),
          upgradeFacilityController(TutorialScope::IsTutorialRun() ? TutorialScope::MakeUpgradeFacilityController()
                                                                   : MakeUpgradeFacilityController()),
          viewInitializer(SceneView<TileViewManager>(), SceneView<CharacterViewManager>(),
                          SceneView<DevelopmentLevelView>(), SceneView<StageInfoView>(), SceneView<MoneyView>(),
                          SceneView<ResourceView>(), SceneView<TokenView>(), SceneView<TileBackGroundView>()),
          startStageController(SceneView<CharacterViewManager>(), SceneView<TimerView>(), SceneView<StageInfoView>(),
                               SceneView<MessageWindow>(), SceneView<TileViewManager>(),
                               SceneView<PlayModeButtonView>(), SceneView<TileBackGroundView>(),
                               SceneView<CharacterCountView>(), SceneView<EndlessEndUI>(), SceneView<RoundMoneyView>()),
          mainGameViewController(SceneView<TileViewManager>(), SceneView<PlayModeButtonView>()),
          endStageController(EndStageViews()),
          tutorialEndStageController(TutorialScope::MakeEndStageController(EndStageViews())),
          presenter(*gameLogic, Presenter::InGamePresenter::Views{
                                    .viewInitializer = viewInitializer,
                                    .startStageController = startStageController,
                                    .mainGameViewController = mainGameViewController,
                                    .upgradeFacilityViewController = *upgradeFacilityController,
                                    .endLevelViewController =
                                        tutorialEndStageController
                                            ? *tutorialEndStageController
                                            : static_cast<Presenter::IEndLevelViewController&>(endStageController),
                                    .rewardRankingController = SceneView<RewardRankingUIView>(),
                                    .characterViewUpdater = SceneView<CharacterViewManager>(),
                                    .tileInfoPanelUpdater = SceneView<TileInfoPanelView>(),
                                    .tileViewUpdater = SceneView<TileViewManager>(),
                                    .timerViewUpdater = SceneView<TimerView>(),
                                    .itemViewUpdater = SceneView<ItemViewManager>(),
                                    .developmentLevelViewUpdater = SceneView<DevelopmentLevelView>(),
                                    .mainMenuView = SceneView<MainMenuView>(),
                                }) {
        // The lambda's capture refers to the view itself and not to this local name, so the
        // presenter may call it after the constructor has returned, for as long as the view lives.
        auto& itemInfoPanel = SceneView<ItemInfoPanelView>();
        presenter.SetItemInfoPanel(itemInfoPanel.OnFocusItem(), [&itemInfoPanel](ShowItemInfoPanelArgs args) {
            return itemInfoPanel.ShowItemInfoPanelTask(std::move(args));
        });
        // Called in every run, tutorial or not, once the presenter has its item panel.
        TutorialScope::Connect(presenter);
    }

    // Members are initialised in the order declared here, whatever the order of the initialiser
    // list. The presenter's initialiser dereferences gameLogic and upgradeFacilityController and
    // tests tutorialEndStageController, so it has to stay below all of them.
    std::unique_ptr<Model::IGameLogic> gameLogic;
    std::unique_ptr<Presenter::IUpgradeFacilityViewController> upgradeFacilityController;
    ViewInitializer viewInitializer;
    StartStageController startStageController;
    MainGameViewController mainGameViewController;
    EndStageController endStageController;
    /// The tutorial's stage end, in place of endStageController.
    std::unique_ptr<Presenter::IEndLevelViewController> tutorialEndStageController;
    Presenter::InGamePresenter presenter;
};

InGameScene::InGameScene(Model::IAbilityBuilder& abilityBuilder) : m_abilityBuilder(abilityBuilder) {}

// This body runs before any member is destroyed, so the tasks end while the Scope is still whole.
InGameScene::~InGameScene() {
    // The presenter's set-up and the view operations that it started go before what they use.
    m_tasks.End();
}

// The Scope keeps ownership. The pointer stays valid through OnDestroy, which does not reset
// m_scope, and dies with the component.
Model::IGameLogic* InGameScene::GameLogic() const {
    return m_scope ? m_scope->gameLogic.get() : nullptr;
}

// Answers false before Start has built the Scope and whenever the presenter is not wired. Only
// then does it ask the stage end, since a run that is being settled must not be left halfway.
bool InGameScene::IsRunOpen() const {
    if (!m_scope || !m_scope->presenter.IsWired())
        return false;
    // Has to pick the same controller as the Scope's constructor gave the presenter; asking the
    // other one would report on a stage end that is not in use.
    const auto& stageEnd = m_scope->tutorialEndStageController
                               ? *m_scope->tutorialEndStageController
                               : static_cast<const Presenter::IEndLevelViewController&>(m_scope->endStageController);
    return !stageEnd.IsSettlingRun();
}

void InGameScene::Start() {
    // Assigned before the set-up is spawned, because the task works on the presenter inside the
    // Scope. Building it here rather than in the constructor lets the rest of the tree be added
    // first.
    m_scope = std::make_unique<Scope>(m_abilityBuilder);
    // The token ties the set-up to m_tasks, so that ending the lifetime also tells the set-up to
    // stop.
    m_tasks.Spawn(m_scope->presenter.SetupTask(m_tasks.Token()));
}

void InGameScene::OnDestroy() {
    // Goes before GameEnd, so that the set-up is not still at work on a presenter that is being
    // unwired.
    m_tasks.End();
    // The Scope is null when the component is destroyed before its first frame, and then there is
    // no presenter to end.
    if (m_scope)
        m_scope->presenter.GameEnd();
}

// Only builds nodes and components; the model and the presenter follow in InGameScene::Start. A
// view that the Scope looks up has to be in the tree by then, or the start fails with an
// exception.
void BuildInGameScene(Node& root, Model::IAbilityBuilder& abilityBuilder) {
    using namespace Layout;
    BuildRewardViews(root);
    BuildBoardViews(root);
    BuildPanelViews(root);
    (void)BuildHudViews(root);
    (void)BuildWindowViews(root);
    BuildMenuViews(root);
    (void)BuildStageRewardView(root);
    (void)BuildItemSelectView(root);
    // The toggle's area runs from y -528 to -428, which leaves 13 units to the board's lower edge
    // at -415.
    PlaceIn(root.AddChild("EndlessEndUI"), k_endlessToggle).SetSortOrder(k_hudLayer).Add<EndlessEndUI>();
    BuildTutorialDialogueView(root);
    // The component keeps a reference to the builder and first uses it in Start, after this
    // function has returned, so a builder local to the caller would be gone too early.
    root.AddChild("InGameScene").Add<InGameScene>(abilityBuilder);
}

} // namespace Torv::App::InGame
