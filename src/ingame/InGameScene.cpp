#include "ingame/InGameScene.h"

#include "core/run/PlayData.h"
#include "ingame/InGameLayout.h"
#include "ingame/board/rewards/ItemViewManager.h"
#include "ingame/board/rewards/MoneyView.h"
#include "ingame/board/rewards/ResourceView.h"
#include "ingame/board/rewards/RewardRankingUIView.h"
#include "ingame/board/rewards/RewardViews.h"
#include "ingame/board/rewards/RewordEffectManager.h"
#include "ingame/board/scenery/CharacterCountView.h"
#include "ingame/board/scenery/CharacterViewManager.h"
#include "ingame/flow/AbsentViews.h"
#include "ingame/flow/EndStageController.h"
#include "ingame/flow/EndlessEndUI.h"
#include "ingame/flow/InGamePresenter.h"
#include "ingame/flow/MainGameViewController.h"
#include "ingame/flow/StartStageController.h"
#include "ingame/flow/ViewInitializer.h"
#include "model/run/GameLogic.h"

namespace Torv::App::InGame {
namespace {

/// Below the board, clear of the pickers' prompts.
constexpr Rect k_endlessToggle{-375, -532, 360, 100};

} // namespace

/// What the scene's root object builds in its first frame and keeps until the scene ends. Members are destroyed
/// in reverse order, so the presenter lets go of the controllers and the model before they go.
struct InGameScene::Scope {
    explicit Scope(Model::IAbilityBuilder& abilityBuilder)
        : gameLogic(std::make_unique<Model::GameLogic>(abilityBuilder)),
          viewInitializer(SceneView<View::CharacterViewManager>(), SceneView<View::MoneyView>(),
                          SceneView<View::ResourceView>()),
          startStageController(SceneView<View::CharacterViewManager>(), SceneView<View::CharacterCountView>(),
                               SceneView<View::EndlessEndUI>()),
          endStageController(SceneView<View::MoneyView>(), SceneView<View::CharacterViewManager>(),
                             SceneView<ItemViewManager>(), SceneView<View::ResourceView>(),
                             SceneView<View::RewordEffectManager>()),
          presenter(*gameLogic, Presenter::InGamePresenter::Views{
                                    .viewInitializer = viewInitializer,
                                    .startStageController = startStageController,
                                    .mainGameViewController = mainGameViewController,
                                    .upgradeFacilityViewController = absent,
                                    .endLevelViewController = endStageController,
                                    .rewardRankingController = SceneView<View::RewardRankingUIView>(),
                                    .characterViewUpdater = SceneView<View::CharacterViewManager>(),
                                    .tileInfoPanelUpdater = absent,
                                    .tileViewUpdater = absent,
                                    .timerViewUpdater = absent,
                                    .itemViewUpdater = SceneView<ItemViewManager>(),
                                    .developmentLevelViewUpdater = absent,
                                    .mainMenuView = absent,
                                }) {}

    std::unique_ptr<Model::IGameLogic> gameLogic;
    Presenter::AbsentViews absent;
    View::ViewInitializer viewInitializer;
    View::StartStageController startStageController;
    View::MainGameViewController mainGameViewController;
    View::EndStageController endStageController;
    Presenter::InGamePresenter presenter;
};

InGameScene::InGameScene(Model::IAbilityBuilder& abilityBuilder) : m_abilityBuilder(abilityBuilder) {}

InGameScene::~InGameScene() {
    // The presenter's set-up and the view operations that it started go before what they use.
    m_tasks.End();
}

Model::IGameLogic* InGameScene::GameLogic() const {
    return m_scope ? m_scope->gameLogic.get() : nullptr;
}

void InGameScene::Start() {
    m_scope = std::make_unique<Scope>(m_abilityBuilder);
    m_tasks.Spawn(m_scope->presenter.SetupTask(m_tasks.Token()));
}

void BuildInGameScene(Node& root, Model::IAbilityBuilder& abilityBuilder) {
    using namespace Layout;
    View::BuildRewardViews(root);
    PlaceIn(root.AddChild("EndlessEndUI"), k_endlessToggle).SetSortOrder(k_hudLayer).Add<View::EndlessEndUI>();
    root.AddChild("InGameScene").Add<InGameScene>(abilityBuilder);
}

} // namespace Torv::App::InGame
