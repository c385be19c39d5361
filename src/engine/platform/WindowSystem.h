#pragma once

#include "engine/runtime/Geometry.h"

#include <optional>

struct SDL_Window;
union SDL_Event;

namespace Torv::WindowSystem {

/// From now on, another program's destroying the window is taken as a close rather than the end of the process.
void Watch(SDL_Window* window);
/// Every event, as it is polled.
void Notice(const SDL_Event& event);
/// Stops watching, as the window itself goes.
void Forget();
/// True once another program has destroyed the watched window.
bool IsDestroyed();

/// The size that the window system has given the window, where it can tell. SDL's own takes a full screen that was
/// asked for as done, even where nothing on the desktop carries it out.
std::optional<Vec2Int> ActualSize(SDL_Window* window);

} // namespace Torv::WindowSystem
