#pragma once

#include "engine/scene/Node.h"
#include "ingame/ViewInterfaces.h"

/// The choice, shop and status panels of the in-game scene.
namespace Torv::App::InGame::View {

/// Builds, under the scene's canvas-sized root: the facility draw screen, the capsule choice, the replace and ground
/// pickers, the shop, the development gauge, the item hover card and the hover panel. They find their neighbours
/// with SceneView<T>() when the scene is complete.
void BuildPanelViews(Node& root);

/// The controller of a facility draw over the loaded scene's views.
std::unique_ptr<Presenter::IUpgradeFacilityViewController> MakeUpgradeFacilityController();

} // namespace Torv::App::InGame::View
