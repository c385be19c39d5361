#include "ingame/flow/tutorial/TutorialScope.h"

#include "core/run/PlayData.h"
#include "ingame/InGameLayout.h"
#include "ingame/board/rewards/ItemViewManager.h"
#include "ingame/board/rewards/MoneyView.h"
#include "ingame/board/rewards/ResourceView.h"
#include "ingame/board/rewards/RewordEffectManager.h"
#include "ingame/board/scenery/CharacterViewManager.h"
#include "ingame/board/tiles/TileInfoPanelView.h"
#include "ingame/board/tiles/TileSelectView.h"
#include "ingame/board/tiles/TileViewManager.h"
#include "ingame/flow/InGamePresenter.h"
#include "ingame/flow/hud/TimerView.h"
#include "ingame/flow/hud/TokenView.h"
#include "ingame/flow/tutorial/TutorialDialogueView.h"
#include "ingame/flow/tutorial/TutorialEndStageController.h"
#include "ingame/flow/windows/GameResultView.h"
#include "ingame/flow/windows/MessageWindow.h"
#include "ingame/panels/draw/SpecialFacilitySelectView.h"
#include "ingame/panels/pickers/GroundTileSelectView.h"
#include "ingame/panels/pickers/ReplaceTileSelectView.h"
#include "ingame/panels/shop/ShopView.h"
#include "ingame/panels/tutorial/TutorialUpgradeFacilityController.h"
#include "model/run/TutorialGameLogic.h"

namespace Torv::App::InGame::View::TutorialScope {

bool IsTutorialRun() {
    const auto* play = Data::PlayData::Instance();
    return play && play->IsTuorial;
}

std::unique_ptr<Model::IGameLogic> MakeGameLogic(Model::IAbilityBuilder& abilityBuilder) {
    if (!IsTutorialRun())
        return std::make_unique<Model::GameLogic>(abilityBuilder);
    auto& dialogue = SceneView<TutorialDialogueView>();
    dialogue.SetTileViewManager(&SceneView<TileViewManager>());
    return std::make_unique<Model::TutorialGameLogic>(abilityBuilder, dialogue);
}

std::unique_ptr<Presenter::IUpgradeFacilityViewController> MakeUpgradeFacilityController() {
    if (!IsTutorialRun())
        return nullptr;
    return TutorialUpgradeFacilityController::Create(SceneView<TutorialDialogueView>());
}

std::unique_ptr<Presenter::IEndLevelViewController> MakeEndStageController() {
    if (!IsTutorialRun())
        return nullptr;
    const EndStageController::Views views{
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
    };
    return std::make_unique<TutorialEndStageController>(views, SceneView<TutorialDialogueView>());
}

void Connect(Presenter::InGamePresenter& presenter) {
    if (!IsTutorialRun())
        return;
    auto& dialogue = SceneView<TutorialDialogueView>();
    presenter.SetTutorialDialogue([&dialogue] { return dialogue.PlayDialogueTask("Section1", false); });
}

} // namespace Torv::App::InGame::View::TutorialScope
