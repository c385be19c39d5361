#pragma once

#include "core/service/MobileLeaderboardManager.h"
#include "engine/runtime/Stream.h"

namespace Torv {

/// Steps through the achievements, one per click, for as long as it lives. It belongs in no player's scene.
class AchivementDebugButton {
public:
    template <class Click>
    explicit AchivementDebugButton(Stream<Click> clicks)
        : m_subscription(
              clicks.Subscribe([](const Click&) { MobileLeaderboardManager::Instance()->AchivementDebug(); })) {}

private:
    Subscription m_subscription;
};

} // namespace Torv
