/*
 * Fills the in-game root with its panels by calling one builder after another, and hands out the
 * facility-upgrade controller behind its presenter interface.
 */
#include "ingame/panels/PanelViews.h"

#include "ingame/cards/MouseOverInfo.h"
#include "ingame/panels/PanelLayout.h"
#include "ingame/panels/draw/UpgradeFacilityController.h"
#include "ingame/panels/gauge/DevelopmentLevelView.h"

namespace Torv::App::InGame::View {

void BuildPanelViews(Node& root) {
    // The builders share one root, so this order is also the order in which they add to it.
    AddDevelopmentLevelView(root);
    BuildFacilitySelectView(root);
    BuildSpecialFacilitySelectView(root);
    BuildReplaceTileSelectView(root);
    BuildGroundTileSelectView(root);
    BuildShopView(root);
    BuildItemInfoPanelView(root);
    AddMouseOverInfo(root);
}

std::unique_ptr<Presenter::IUpgradeFacilityViewController> MakeUpgradeFacilityController() {
    return UpgradeFacilityController::Create();
}

} // namespace Torv::App::InGame::View
