#pragma once

#include "core/common/SingletonComponent.h"
#include "core/common/StackedValue.h"

namespace Torv {

/// The game's time scale: a stack of speeds and pauses, mirrored into the engine's clock.
/// Callers share the one stack, so each push is paired with a later pop, last in, first out.
class TimeScaleManager : public Core::SingletonComponent<TimeScaleManager> {
public:
    TimeScaleManager();

    std::shared_ptr<Utils::IValueStack<float>> AddTimeScale(float time) { return m_stackedTimeScale.AddValue(time); }
    void RemoveCurrentTimeScale() { m_stackedTimeScale.RemoveCurrentValue(); }
    void ResetTimescale() { m_stackedTimeScale.Clear(); }
    float CurrentTimeScale() const { return m_stackedTimeScale.Value(); }
    /// Whether the engine's clock stands still.
    bool IsStop() const;

private:
    Utils::StackedValue<float> m_stackedTimeScale{1.0f};
    Subscription m_mirror;
};

} // namespace Torv
