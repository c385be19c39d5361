/*
 * Picks the tutorial's or the ordinary variant of a run's parts, going by one flag in PlayData.
 * The tutorial's logic, both controllers and the opening dialogue all share the scene's single
 * dialogue view, so its turn-taking and its one pause hold across them.
 */
#include "ingame/flow/tutorial/TutorialScope.h"

#include "core/run/PlayData.h"
#include "ingame/InGameLayout.h"
#include "ingame/board/tiles/TileViewManager.h"
#include "ingame/flow/InGamePresenter.h"
#include "ingame/flow/tutorial/TutorialDialogueView.h"
#include "ingame/flow/tutorial/TutorialEndStageController.h"
#include "ingame/flow/tutorial/TutorialUpgradeFacilityController.h"
#include "model/run/TutorialGameLogic.h"

namespace Torv::App::InGame::View::TutorialScope {

bool IsTutorialRun() {
    const auto* play = Data::PlayData::Instance();
    // With no PlayData the run counts as an ordinary one.
    return play && play->IsTuorial;
}

std::unique_ptr<Model::IGameLogic> MakeGameLogic(Model::IAbilityBuilder& abilityBuilder) {
    if (!IsTutorialRun())
        return std::make_unique<Model::GameLogic>(abilityBuilder);
    auto& dialogue = SceneView<TutorialDialogueView>();
    // Set before the logic can ask for a dialogue, so that the first one already switches the
    // board's input off. The view's Start looks for a tile view manager only if none is set.
    dialogue.SetTileViewManager(&SceneView<TileViewManager>());
    return std::make_unique<Model::TutorialGameLogic>(abilityBuilder, dialogue);
}

std::unique_ptr<Presenter::IUpgradeFacilityViewController> MakeUpgradeFacilityController() {
    if (!IsTutorialRun())
        return nullptr;
    return TutorialUpgradeFacilityController::Create(SceneView<TutorialDialogueView>());
}

std::unique_ptr<Presenter::IEndLevelViewController> MakeEndStageController(const EndStageController::Views& views) {
    if (!IsTutorialRun())
        return nullptr;
    return std::make_unique<TutorialEndStageController>(views, SceneView<TutorialDialogueView>());
}

void Connect(Presenter::InGamePresenter& presenter) {
    if (!IsTutorialRun())
        return;
    auto& dialogue = SceneView<TutorialDialogueView>();
    // The callback holds a reference to the view, so it must not be called after the scene is
    // gone. With false, its task completes only once the dialogue has been dismissed and closed.
    presenter.SetTutorialDialogue([&dialogue] { return dialogue.PlayDialogueTask("Section1", false); });
}

} // namespace Torv::App::InGame::View::TutorialScope
