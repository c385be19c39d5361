/*
 * Turns changes of enablement, visibility and life into hook calls, without repeats. `Wake`,
 * `SetEnabled` and `Finish` meet in `NotifyActivity`, which compares with the last state reported.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Node.h"

namespace Torv {

void Component::SetEnabled(bool enabled) {
    m_isEnabled = enabled;
    NotifyActivity();
}

bool Component::IsActiveAndEnabled() const {
    return m_isEnabled && !IsDestroyed() && m_node->IsActiveInHierarchy();
}

void Component::Run(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

void Component::Wake() {
    if (IsDestroyed() || std::exchange(m_isAwake, true))
        return;
    Run(&Component::Awake);
    NotifyActivity();
}

void Component::NotifyActivity() {
    const bool isActive = IsActiveAndEnabled();
    // Before waking, `m_wasActive` is left alone, so the call at the end of `Wake` still sees the
    // change and runs `OnEnable`.
    if (m_isAwake && std::exchange(m_wasActive, isActive) != isActive)
        Run(isActive ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Finish() {
    if (IsDestroyed())
        return;
    // Disabling first gives an active component its `OnDisable` before `OnDestroy`.
    m_isEnabled = false;
    NotifyActivity();
    if (m_isAwake)
        Run(&Component::OnDestroy);
    MarkDestroyed();
}

} // namespace Torv
