/*
 * Copies each change of the stacked scale into the engine's clock, through a subscription made at
 * construction.
 */
#include "core/common/TimeScaleManager.h"

#include "engine/runtime/Runtime.h"

namespace Torv {

TimeScaleManager::TimeScaleManager() {
    m_mirror = m_stackedTimeScale.OnChangeValueAsObservable().Subscribe(
        [defaultFixedTimestep = Time::FixedDeltaTime()](float scale) {
            Time::SetScale(scale);
            // At scale 0 the last step stays; a default of 0.02 at scale 2 becomes 0.04.
            if (scale > 0)
                Time::SetFixedDeltaTime(defaultFixedTimestep * scale);
        });
}

bool TimeScaleManager::IsStop() const {
    return Time::Scale() <= 0;
}

} // namespace Torv
