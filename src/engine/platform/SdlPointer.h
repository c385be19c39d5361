/*
 * Gives SDL handles a single owner through `std::unique_ptr`: the deleter is overloaded by handle
 * type, so each pointer calls the matching SDL function when it lets go.
 */
#pragma once

#include <SDL.h>
#include <memory>

namespace Torv {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_GameController* pad) const { SDL_GameControllerClose(pad); }
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

} // namespace Torv
