#include "engine/platform/Window.h"

#include "engine/runtime/Log.h"

#include <fmt/format.h>
#include <stdexcept>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TORV_CHECKS_LEAKS
#include <dlfcn.h>
#include <link.h>

/// What the desktop's libraries keep until the process ends: the message bus's buffers and the graphics driver's
/// one-time set-up. Our own leaks are still reported.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libGLX_mesa.so\nleak:_dri.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

namespace {

/// Keeps the graphics drivers loaded until the process ends, so that the leak report can tell their memory apart.
void PinGraphicsDrivers() {
    const auto pin = [](dl_phdr_info* info, std::size_t, void*) {
        if (info->dlpi_name && std::string_view(info->dlpi_name).ends_with("_dri.so"))
            dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
    };
    dl_iterate_phdr(pin, nullptr);
}

} // namespace
#endif
#endif

namespace Torv {
namespace {

[[noreturn]] void Fail(std::string_view reason) {
    throw std::runtime_error(fmt::format("Cannot open a window: {}", reason));
}

/// Without a display SDL falls back to drivers that show nothing. They count only when asked for by name.
bool HasDisplay(bool isDriverChosen) {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return isDriverChosen || (driver != "offscreen" && driver != "dummy");
}

/// Probing for a display where none can be makes the window system print complaints of its own.
bool MayHaveDisplay() {
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") ||
           SDL_getenv("XDG_RUNTIME_DIR");
}

std::optional<SDL_Rect> UsableArea(SDL_Window* window) {
    SDL_Rect desktop;
    const int display = window ? std::max(SDL_GetWindowDisplayIndex(window), 0) : 0;
    if (SDL_GetDisplayUsableBounds(display, &desktop) != 0)
        return std::nullopt;
    return desktop;
}

/// The largest size of the canvas's shape within that share of the area.
Vec2Int LargestSize(const SDL_Rect& area, float share) {
    const int steps = static_cast<int>(share * static_cast<float>(std::min(area.w / 16, area.h / 9)));
    return {16 * steps, 9 * steps};
}

/// Within the usable area, where it is known, but never below the smallest size.
Vec2Int FittedSize(SDL_Window* window, Vec2Int wanted) {
    Vec2Int size = wanted;
    if (const auto area = UsableArea(window); area && (size.x > area->w || size.y > area->h))
        size = LargestSize(*area, 1);
    return {std::max(size.x, WindowMode::k_minimumSize.x), std::max(size.y, WindowMode::k_minimumSize.y)};
}

} // namespace

std::unique_ptr<Window> Window::Open(const std::string& title) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    auto window = std::make_unique<Window>();
    const bool isDriverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (!MayHaveDisplay())
        Fail("there is no display");
    // Outside a Wayland session its driver, tried after a display that cannot be opened, complains on its own.
    if (!isDriverChosen && SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail(isDriverChosen ? std::string_view(SDL_GetError()) : "there is no display");
    window->m_video = ScopeGuard([] {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // The desktop's message bus stays connected until SDL as a whole is done.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
            SDL_Quit();
    });
    if (!HasDisplay(isDriverChosen))
        Fail("there is no display");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
        window->m_pads = ScopeGuard([] { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); });

    // Until the saved options set a mode, most of the screen.
    const auto area = UsableArea(nullptr);
    const Vec2Int size = FittedSize(nullptr, area ? LargestSize(*area, 0.85f) : Vec2Int{1280, 720});
    window->m_mode = {size, false};
    window->m_window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                            size.y,
                                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!window->m_window)
        Fail(SDL_GetError());
    SDL_SetWindowMinimumSize(window->Native(), WindowMode::k_minimumSize.x, WindowMode::k_minimumSize.y);
    window->m_native.reset(SDL_CreateRenderer(window->Native(), -1, SDL_RENDERER_TARGETTEXTURE));
    if (!window->m_native)
        Fail(SDL_GetError());
    window->m_renderer.emplace(*window->m_native);
#ifdef TORV_CHECKS_LEAKS
    PinGraphicsDrivers();
#endif
    return window;
}

std::unique_ptr<Window> Window::Hidden() {
    auto window = std::make_unique<Window>();
    window->m_surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    window->m_native.reset(SDL_CreateSoftwareRenderer(window->m_surface.get()));
    if (!window->m_native)
        Fail(SDL_GetError());
    window->m_renderer.emplace(*window->m_native);
    return window;
}

Vec2Int Window::Size() const {
    Vec2Int size;
    SDL_GetWindowSize(Native(), &size.x, &size.y);
    return size;
}

void Window::SetMode(WindowMode mode) {
    m_mode = mode;
    if (!m_window)
        return;
    if (mode.isFullScreen) {
        if (SDL_SetWindowFullscreen(Native(), SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
            Log::Warning("Cannot show the game on the full screen: {}", SDL_GetError());
        return;
    }
    const bool wasFullScreen = (SDL_GetWindowFlags(Native()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (wasFullScreen && SDL_SetWindowFullscreen(Native(), 0) != 0)
        Log::Warning("Cannot leave the full screen: {}", SDL_GetError());
    const Vec2Int size = FittedSize(Native(), mode.size);
    SDL_RestoreWindow(Native());
    SDL_SetWindowSize(Native(), size.x, size.y);
    SDL_SetWindowPosition(Native(), SDL_WINDOWPOS_CENTERED_DISPLAY(std::max(SDL_GetWindowDisplayIndex(Native()), 0)),
                          SDL_WINDOWPOS_CENTERED_DISPLAY(std::max(SDL_GetWindowDisplayIndex(Native()), 0)));
}

void Window::Show() {
    if (m_window && (SDL_GetWindowFlags(Native()) & SDL_WINDOW_HIDDEN))
        SDL_ShowWindow(Native());
}

void Window::Present(const SceneManager& scenes) {
    if (!m_window || (SDL_GetWindowFlags(Native()) & SDL_WINDOW_MINIMIZED))
        return;
    Vec2Int pixels;
    SDL_GetRendererOutputSize(m_native.get(), &pixels.x, &pixels.y);
    // A still picture is left on the screen: an idle frame costs the scene's walk and no drawing.
    if (m_renderer->DrawIfChanged(scenes, pixels))
        SDL_RenderPresent(m_native.get());
}

} // namespace Torv
