#pragma once

#include "engine/scene/Node.h"

namespace Torv::App::InGame::View {

/// Builds the HUD's menu and records buttons, the pause menu, the how-to-play pages and the records window, all
/// shut. `root` is canvas-sized.
void BuildMenuViews(Node& root);

} // namespace Torv::App::InGame::View
