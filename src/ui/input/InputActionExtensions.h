/*
 * Turns the edges and the held state of an input action into streams and subscriptions. The repeat
 * stream samples the action's value at each tick of the hold stream, and the every-frame stream is
 * the same one with both delays at zero. The predicates tell a zero value from a real one, which
 * suits the streams' value filter.
 */
#pragma once

#include "engine/runtime/Runtime.h"
#include "engine/scene/PlayerInput.h"

#include <limits>

namespace Torv::Core {

namespace InputPredicateUtility {

// The limit is about 1.1e-44, so in effect only zero itself fails: 0.001 passes.
inline bool NotZeroValue(float val) {
    return std::abs(val) >= 8 * std::numeric_limits<float>::denorm_min();
}
// Compares the squared length, which saves a square root; the limit stands for a length of about
// 0.00001. (0.001, 0) gives 1e-6 and passes, while (0.000001, 0) gives 1e-12 and counts as zero.
inline bool NotZeroValue(Vec2 val) {
    return val.x * val.x + val.y * val.y >= 9.9999994e-11f;
}

} // namespace InputPredicateUtility

inline namespace InputActionExtensions {

// With both defaults a held key ticks at about 0, 0.25, 0.35 and 0.45 seconds, and so on.
inline constexpr float k_keyRepeatStartSec = 0.25f;
inline constexpr float k_keyRepeatSec = 0.1f;

inline Stream<InputContext> OnStartedAsObservable(const InputAction& inputAction) {
    return inputAction.OnStarted();
}
inline Stream<InputContext> OnPerformedAsObservable(const InputAction& inputAction) {
    return inputAction.OnPerformed();
}
inline Stream<InputContext> OnCanceledAsObservable(const InputAction& inputAction) {
    return inputAction.OnCanceled();
}

inline Subscription OnStarted(const InputAction& inputAction, std::function<void()> callback) {
    return inputAction.OnStarted().Subscribe(std::move(callback));
}
inline Subscription OnPerformed(const InputAction& inputAction, std::function<void()> callback) {
    return inputAction.OnPerformed().Subscribe(std::move(callback));
}
inline Subscription OnCanceled(const InputAction& inputAction, std::function<void()> callback) {
    return inputAction.OnCanceled().Subscribe(std::move(callback));
}

/// While the action is held: a tick in the first frame, one `startSec` later, then one every `throttleSec`, in real
/// time.
Stream<> OnHeldAsObservable(const InputAction& inputAction, float throttleSec, float startSec);

/// The held action's value, with key repeat.
template <class T>
Stream<T> OnRepeatReadValueAsObservable(const InputAction& inputAction, std::function<bool(T)> readValuePredicate = {},
                                        float throttleSec = k_keyRepeatSec, float startSec = k_keyRepeatStartSec) {
    // The value is read at each tick, so a stick that moves during the hold reports its new
    // position. The action is captured by reference and has to outlive the stream.
    const auto values = OnHeldAsObservable(inputAction, throttleSec, startSec).Select([&inputAction] {
        return inputAction.ReadValue<T>();
    });
    // Calling an empty std::function throws, so the filter is added only when there is one. A
    // rejected value is dropped, and the next chance comes with the next tick.
    return readValuePredicate ? values.Where(readValuePredicate) : values;
}

/// The held action's value, in every frame.
template <class T>
Stream<T> OnReadValueAsObservable(const InputAction& inputAction, std::function<bool(T)> readValuePredicate = {}) {
    return OnRepeatReadValueAsObservable<T>(inputAction, std::move(readValuePredicate), 0, 0);
}

} // namespace InputActionExtensions
} // namespace Torv::Core
