#pragma once

#include "engine/runtime/Task.h"
#include "engine/scene/Component.h"

namespace Torv::App::InGame::View {

/// The stage clock as a facility draw sees it: a bar with one icon for each draw still to come in the stage. The draw
/// screens find it in the scene without knowing the HUD that shows it.
class UpgradeIconBar : public Component {
public:
    /// Takes the earliest icon still on the bar off it; completes at once when there is none. Each call takes its own
    /// icon, also while an earlier removal is still playing.
    virtual Task<> DestroyUpgradeIconTask() = 0;
};

} // namespace Torv::App::InGame::View
