#include "engine/platform/Window.h"

#include "engine/platform/WindowSystem.h"
#include "engine/runtime/Log.h"

#include <fmt/format.h>
#include <functional>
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

/// Polls the desktop for a short while: a window manager answers within a few frames, or not at all.
bool WaitFor(const std::function<bool()>& condition) {
    constexpr Uint32 k_patienceMilliseconds = 400;
    for (const Uint64 end = SDL_GetTicks64() + k_patienceMilliseconds;; SDL_Delay(10)) {
        SDL_PumpEvents();
        if (condition())
            return true;
        if (SDL_GetTicks64() >= end)
            return false;
    }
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
        if (WindowSystem::IsDestroyed())
            return;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // The desktop's message bus stays connected until SDL as a whole is done.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
            SDL_Quit();
    });
    if (!HasDisplay(isDriverChosen))
        Fail("there is no display");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
        window->m_pads = ScopeGuard([] { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); });

    // Until the saved options set a mode, the largest size offered.
    const Vec2Int size = window->Sizes().back();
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
    WindowSystem::Watch(window->Native());
#ifdef TORV_CHECKS_LEAKS
    PinGraphicsDrivers();
#endif
    return window;
}

std::unique_ptr<Window> Window::Hidden(Vec2Int screen) {
    auto window = std::make_unique<Window>();
    window->m_screen = screen;
    window->m_surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    window->m_native.reset(SDL_CreateSoftwareRenderer(window->m_surface.get()));
    if (!window->m_native)
        Fail(SDL_GetError());
    window->m_renderer.emplace(*window->m_native);
    window->m_mode = {window->Sizes().back(), false};
    return window;
}

Window::~Window() {
    if (!m_window)
        return;
    m_renderer.reset();
    m_native.reset();
    // SDL would wait for ever to see a window that another program destroyed hide. The process is ending: it keeps
    // the window, and the video with it.
    if (IsDestroyed()) {
        [[maybe_unused]] SDL_Window* const gone = m_window.release();
        return;
    }
    m_window.reset();
    WindowSystem::Forget();
}

Vec2Int Window::Size() const {
    Vec2Int size;
    SDL_GetWindowSize(Native(), &size.x, &size.y);
    return size;
}

Vec2Int Window::Room() const {
    if (m_surface)
        return m_screen;
    const auto area = UsableArea(Native());
    if (!area)
        return WindowMode::k_sizes.back();
    return {area->w - m_frame.left - m_frame.right, area->h - m_frame.top - m_frame.bottom};
}

bool Window::IsShown() const {
    return m_window && !(SDL_GetWindowFlags(Native()) & SDL_WINDOW_HIDDEN);
}

bool Window::IsDestroyed() const {
    return m_window && WindowSystem::IsDestroyed();
}

void Window::SetMode(WindowMode mode) {
    if (!m_window) {
        m_mode = {FitSize(mode.size, Room()), mode.isFullScreen};
        return;
    }
    if (mode.isFullScreen) {
        m_mode = {FitSize(mode.size, Room()), true};
        if (EnterFullScreen())
            return;
    }
    if ((SDL_GetWindowFlags(Native()) & SDL_WINDOW_FULLSCREEN) && SDL_SetWindowFullscreen(Native(), 0) != 0)
        Log::Warning("Cannot leave the full screen: {}", SDL_GetError());
    if (IsShown())
        LearnFrame();
    m_mode = {FitSize(mode.size, Room()), false};
    ShowWindowed();
}

bool Window::EnterFullScreen() {
    if (SDL_SetWindowFullscreen(Native(), SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warning("The full screen was refused, so the game stays in a window: {}", SDL_GetError());
        return false;
    }
    // A hidden window takes the full screen as it shows.
    if (!IsShown())
        return true;
    const auto isCarriedOut = [this] {
        SDL_Rect screen;
        if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(Native()), 0), &screen) != 0)
            return true;
        const auto size = WindowSystem::ActualSize(Native());
        return !size || *size == Vec2Int{screen.w, screen.h};
    };
    if (WaitFor(isCarriedOut))
        return true;
    Log::Warning("Nothing on the desktop carried out the full screen, so the game stays in a window");
    return false;
}

void Window::ShowWindowed() {
    SDL_RestoreWindow(Native());
    // Set even where it seems unchanged: after a full screen that was not carried out, SDL's size is not the window's.
    SDL_SetWindowSize(Native(), m_mode.size.x, m_mode.size.y);
    if (const auto area = UsableArea(Native())) {
        // The frame, not only the inside, is centred, so that its title bar stays on the screen.
        const int width = m_mode.size.x + m_frame.left + m_frame.right;
        const int height = m_mode.size.y + m_frame.top + m_frame.bottom;
        SDL_SetWindowPosition(Native(), area->x + std::max((area->w - width) / 2, 0) + m_frame.left,
                              area->y + std::max((area->h - height) / 2, 0) + m_frame.top);
    }
}

void Window::LearnFrame() {
    if (SDL_GetWindowFlags(Native()) & SDL_WINDOW_FULLSCREEN)
        return;
    const auto read = [this] {
        Frame frame;
        if (SDL_GetWindowBordersSize(Native(), &frame.top, &frame.left, &frame.bottom, &frame.right) != 0 ||
            frame.top + frame.left + frame.bottom + frame.right == 0)
            return false;
        m_frame = frame;
        return true;
    };
    // A window manager frames a window once it shows. Without one there is no frame to wait for, and waiting once
    // tells so.
    if (!read() && !std::exchange(m_isFrameKnown, true))
        WaitFor(read);
}

void Window::Show() {
    if (!m_window || IsShown())
        return;
    SDL_ShowWindow(Native());
    SetMode(m_mode);
}

void Window::Present(const SceneManager& scenes) {
    // Drawing on a window that is gone brings the graphics driver down.
    if (!m_window || (SDL_GetWindowFlags(Native()) & SDL_WINDOW_MINIMIZED) || IsDestroyed())
        return;
    Vec2Int pixels;
    SDL_GetRendererOutputSize(m_native.get(), &pixels.x, &pixels.y);
    // A still picture is left on the screen: an idle frame costs the scene's walk and no drawing.
    if (m_renderer->DrawIfChanged(scenes, pixels))
        SDL_RenderPresent(m_native.get());
}

} // namespace Torv
