#pragma once

#include "ingame/flow/EndStageController.h"

namespace Torv::App::InGame::Model {
class IAbilityBuilder;
class IGameLogic;
} // namespace Torv::App::InGame::Model

namespace Torv::App::InGame::Presenter {
class InGamePresenter;
}

/// What a run's scope builds differently when the run is the tutorial. Call these in the scene's first frame, when all
/// of its views exist.
namespace Torv::App::InGame::View::TutorialScope {

bool IsTutorialRun();
/// The tutorial's rules, speaking through the scene's dialogue view, or the ordinary ones.
std::unique_ptr<Model::IGameLogic> MakeGameLogic(Model::IAbilityBuilder& abilityBuilder);
/// Null outside the tutorial.
std::unique_ptr<Presenter::IUpgradeFacilityViewController> MakeUpgradeFacilityController();
/// Null outside the tutorial.
std::unique_ptr<Presenter::IEndLevelViewController> MakeEndStageController(const EndStageController::Views& views);
/// Has the presenter play the first dialogue before the run is set up.
void Connect(Presenter::InGamePresenter& presenter);

} // namespace Torv::App::InGame::View::TutorialScope
