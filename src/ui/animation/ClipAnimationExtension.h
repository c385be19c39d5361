#pragma once

#include "engine/runtime/Task.h"
#include "engine/scene/ClipPlayer.h"

/// Each throws `std::invalid_argument` for a state that the player lacks. A wait also ends when the player is
/// destroyed.
namespace Torv::Core {
inline namespace ClipAnimationExtension {

/// Plays the state and completes when it has played once, or when another state has taken its place.
Task<> AwaitablePlay(Handle<ClipPlayer> animation, std::string name);

void PlayDefault(ClipPlayer& animation);

/// Waits for a state that something else started.
Task<> WaiteForAnimation(Handle<ClipPlayer> animation, std::string stateName);

void ChangeSpeed(ClipPlayer& animation, std::string_view stateName, float speed);

/// Plays the state on real time, whatever the player's own clock.
Task<> UnscaledPlay(Handle<ClipPlayer> animation, std::string name);

} // namespace ClipAnimationExtension
} // namespace Torv::Core
