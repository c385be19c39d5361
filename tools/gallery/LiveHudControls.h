#pragma once

#include "engine/scene/SceneManager.h"

#include <string>
#include <vector>

namespace Torv {

/// Each shown button of the in-game HUD that looks as if it could act while whatever lies over it would take a tap
/// on it: "control looks live under cover", by their paths.
std::vector<std::string> FindLiveCoveredHudControls(const SceneManager& scenes);

} // namespace Torv
