#pragma once

#include "engine/scene/SceneManager.h"

#include <string>
#include <vector>

namespace Torv {

/// Each shown label drawn over a part of another, unless a window or a dimmer between them hides the lower one
/// there: "upper covers lower", by their paths.
std::vector<std::string> FindCoveredLabels(const SceneManager& scenes);

} // namespace Torv
