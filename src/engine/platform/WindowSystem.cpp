#include "engine/platform/WindowSystem.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <atomic>

namespace Torv::WindowSystem {

#ifdef SDL_VIDEO_DRIVER_X11
namespace {

std::atomic<::Window> s_watched{0};
std::atomic<bool> s_isDestroyed{false};
XErrorHandler s_nextHandler = nullptr;

bool IsX11(SDL_Window* window, SDL_SysWMinfo& info) {
    SDL_VERSION(&info.version);
    return window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11;
}

/// Once the window has been destroyed, every request that names it fails. The default handler would end the
/// process there, with a failure.
int OnError(Display* display, XErrorEvent* error) {
    const bool namesTheWindow = s_watched != 0 && error->resourceid == s_watched;
    // Once it is known to be gone, the graphics extensions' own errors about it are expected too.
    if (namesTheWindow && (error->error_code == BadWindow || error->error_code == BadDrawable || s_isDestroyed)) {
        s_isDestroyed = true;
        return 0;
    }
    return s_nextHandler ? s_nextHandler(display, error) : 0;
}

} // namespace

void Watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    if (!IsX11(window, info))
        return;
    s_watched = info.info.x11.window;
    s_isDestroyed = false;
    if (const XErrorHandler previous = XSetErrorHandler(OnError); previous != OnError)
        s_nextHandler = previous;
    // The window's destruction is heard of as an event of the window system's own, before anything is drawn again.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void Notice(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return;
    const XEvent& native = event.syswm.msg->msg.x11.event;
    if (native.type == DestroyNotify && s_watched != 0 && native.xdestroywindow.window == s_watched)
        s_isDestroyed = true;
}

void Forget() {
    s_watched = 0;
}

bool IsDestroyed() {
    return s_isDestroyed;
}

std::optional<Vec2Int> ActualSize(SDL_Window* window) {
    SDL_SysWMinfo info;
    if (!IsX11(window, info))
        return std::nullopt;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0)
        return std::nullopt;
    return Vec2Int{attributes.width, attributes.height};
}

#else

void Watch(SDL_Window*) {}
void Notice(const SDL_Event&) {}
void Forget() {}
bool IsDestroyed() {
    return false;
}
std::optional<Vec2Int> ActualSize(SDL_Window*) {
    return std::nullopt;
}

#endif

} // namespace Torv::WindowSystem
