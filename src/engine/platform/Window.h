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
    /// Shows nothing and needs no display, but captures real pixels. `screen` is the usable area it pretends to have.
    static std::unique_ptr<Window> Hidden(Vec2Int screen);
    ~Window();

    /// Null when hidden.
    SDL_Window* Native() const { return m_window.get(); }
    /// In the units of mouse events, which on a dense display are larger than pixels.
    Vec2Int Size() const;
    /// The mode in effect: the size that the window was given, and whether the full screen was taken.
    const WindowMode& Mode() const { return m_mode; }
    /// Takes effect at once, as far as the screen allows: a window and its frame are kept within the screen's usable
    /// area (see `FitSize`); a full screen that is refused or not carried out leaves a window of the size, with a
    /// line in the log. The full screen is the desktop's, at the resolution that it has.
    void SetMode(WindowMode mode);
    /// The sizes of `WindowMode::k_sizes` that a window, with its frame, has room for (see `SizesThatFit`).
    std::vector<Vec2Int> Sizes() const { return SizesThatFit(Room()); }
    /// Shows the window in its mode, fitted again once the desktop has framed it. Does nothing when hidden or already
    /// shown.
    void Show();
    /// True once another program has destroyed the window.
    bool IsDestroyed() const;
    Renderer& GetRenderer() { return *m_renderer; }
    void Present(const SceneManager& scenes);

private:
    /// The inside of the largest window whose frame fits the usable area of the window's screen.
    Vec2Int Room() const;
    bool IsShown() const;
    bool EnterFullScreen();
    void ShowWindowed();
    /// What the desktop adds around the window, as last seen; waits for it the first time that the window shows.
    void LearnFrame();

    ScopeGuard m_video;
    ScopeGuard m_pads;
    SdlPointer<SDL_Window> m_window;
    SdlPointer<SDL_Surface> m_surface;
    SdlPointer<SDL_Renderer> m_native;
    std::optional<Renderer> m_renderer;
    WindowMode m_mode{WindowMode::k_sizes[0], false};
    struct Frame {
        int top = 0;
        int left = 0;
        int bottom = 0;
        int right = 0;
    };

    Vec2Int m_screen;
    Frame m_frame;
    bool m_isFrameKnown = false;
};

} // namespace Torv
