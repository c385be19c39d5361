/*
 * Lets a coroutine play a clip state by name and wait for its end. UnscaledPlay wraps
 * AwaitablePlay, which starts the state and leaves the waiting to WaiteForAnimation; StateOf turns
 * an unknown name into an exception.
 */
#include "ui/animation/ClipAnimationExtension.h"

#include "engine/runtime/Runtime.h"

namespace Torv::Core {
namespace {

ClipState& StateOf(ClipPlayer& animation, std::string_view name) {
    if (auto* state = animation.GetState(name))
        return *state;
    throw std::invalid_argument(fmt::format("No animation state is named {}", name));
}

} // namespace

inline namespace ClipAnimationExtension {

Task<> AwaitablePlay(Handle<ClipPlayer> animation, std::string name) {
    if (!animation)
        co_return;
    animation->Play(StateOf(*animation, name).name);
    // The player may be destroyed during this frame; WaiteForAnimation checks the handle again.
    co_await NextFrame();
    co_await WaiteForAnimation(animation, name);
}

void PlayDefault(ClipPlayer& animation) {
    animation.Play("Default");
}

Task<> WaiteForAnimation(Handle<ClipPlayer> animation, std::string stateName) {
    if (!animation)
        co_return;
    const ClipState& state = StateOf(*animation, stateName);
    // The handle is tested first in each round, because the state reference must not be read once
    // the player is gone. A weight of 0 ends the wait for a state that was replaced before its
    // end.
    while (animation && state.NormalizedTime() < 1 && state.weight > 0)
        co_await NextFrame();
}

void ChangeSpeed(ClipPlayer& animation, std::string_view stateName, float speed) {
    StateOf(animation, stateName).speed = speed;
}

Task<> UnscaledPlay(Handle<ClipPlayer> animation, std::string name) {
    if (!animation)
        co_return;
    // The guard puts the earlier clock back on every way out, also when StateOf throws for an
    // unknown name.
    const ScopeGuard restore([animation, wasUnscaled = std::exchange(animation->IsUnscaled, true)] {
        if (animation)
            animation->IsUnscaled = wasUnscaled;
    });
    co_await AwaitablePlay(animation, name);
}

} // namespace ClipAnimationExtension
} // namespace Torv::Core
