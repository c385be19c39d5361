#pragma once

#include "engine/platform/Renderer.h"
#include "engine/platform/WindowMode.h"
#include "engine/runtime/Subscription.h"

namespace Torv {

/// What the game is drawn on, with the renderer that belongs to it.
class Window {
public:
    /// A resizable window, hidden until `Show`. Throws `std::runtime_error` when there is no display.
    static std::unique_ptr<Window> Open(const std::string& title);
    /// Shows nothing and needs no display, but captures real pixels.
    static std::unique_ptr<Window> Hidden();

    /// Null when hidden.
    SDL_Window* Native() const { return m_window.get(); }
    /// In the units of mouse events, which on a dense display are larger than pixels.
    Vec2Int Size() const;
    /// The last mode set, or the window's first size.
    const WindowMode& Mode() const { return m_mode; }
    /// Takes effect at once. A window is kept within the screen's usable area and no smaller than
    /// `WindowMode::k_minimumSize`; the full screen is the desktop's, at the resolution that it has. Without a display
    /// the mode is only kept.
    void SetMode(WindowMode mode);
    /// Shows the window in its mode. Does nothing when hidden or already shown.
    void Show();
    Renderer& GetRenderer() { return *m_renderer; }
    void Present(const SceneManager& scenes);

private:
    ScopeGuard m_video;
    ScopeGuard m_pads;
    SdlPointer<SDL_Window> m_window;
    SdlPointer<SDL_Surface> m_surface;
    SdlPointer<SDL_Renderer> m_native;
    std::optional<Renderer> m_renderer;
    WindowMode m_mode{{1280, 720}, false};
};

} // namespace Torv
