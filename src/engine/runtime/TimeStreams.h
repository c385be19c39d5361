#pragma once

#include "engine/runtime/Lifetime.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Stream.h"

/// Streams on the frame clock. Each subscription keeps its own clock, which stops when it is disposed.
namespace Torv::Streams {

/// A value in every frame, before the waits of that frame resume.
inline Stream<> EveryUpdate() {
    return Runtime::Current().OnUpdate();
}

namespace Detail {

inline Task<> Tick(Stream<>::Listener listener, float seconds, bool isUnscaled, bool isRepeating) {
    do {
        co_await (isUnscaled ? DelayUnscaled(seconds) : Delay(seconds));
        listener({});
    } while (isRepeating);
}

inline Stream<> Clock(float seconds, bool isUnscaled, bool isRepeating) {
    return Stream<>([=](Stream<>::Listener listener) {
        auto clock = std::make_shared<Lifetime>();
        clock->Spawn(Tick(std::move(listener), seconds, isUnscaled, isRepeating));
        return Subscription([clock] { clock->End(); });
    });
}

} // namespace Detail

/// One value, `seconds` after the subscription; in game time, so never during a pause, unless `isUnscaled`.
inline Stream<> Timer(float seconds, bool isUnscaled = false) {
    return Detail::Clock(seconds, isUnscaled, false);
}

/// A value every `seconds`, the first one `seconds` after the subscription. Each wait yields a frame at least.
inline Stream<> Interval(float seconds, bool isUnscaled = false) {
    return Detail::Clock(seconds, isUnscaled, true);
}

/// Lets a value through, then drops what comes within the next `seconds` of real time.
template <class T>
Stream<T> ThrottleFirst(Stream<T> source, float seconds) {
    return Stream<T>([=](typename Stream<T>::Listener listener) {
        return source.Subscribe([listener, seconds, opensAt = -1.0](const T& value) mutable {
            if (Time::UnscaledNow() < opensAt)
                return;
            opensAt = Time::UnscaledNow() + seconds;
            listener(value);
        });
    });
}

} // namespace Torv::Streams
