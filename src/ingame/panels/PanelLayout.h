#pragma once

#include "engine/scene/Node.h"

/// The builders of each screen, called by BuildPanelViews.
namespace Torv::App::InGame::View {

void BuildFacilitySelectView(Node& root);
void BuildSpecialFacilitySelectView(Node& root);
void BuildReplaceTileSelectView(Node& root);
void BuildGroundTileSelectView(Node& root);
void BuildShopView(Node& root);
void BuildItemInfoPanelView(Node& root);

} // namespace Torv::App::InGame::View
