#pragma once

#include "engine/platform/Device.h"
#include "engine/platform/WindowMode.h"
#include "engine/runtime/Paths.h"
#include "engine/scene/SceneManager.h"

#include <filesystem>

namespace Torv {

class FontLibrary;
class InputDevices;
class Window;

struct EngineOptions {
    std::string title = "Torv";
    /// No window and no devices: frames are stepped by hand, input is injected, and only `Capture` draws.
    bool isHeadless = false;
    /// Of the unseeded random source; from the system when absent.
    std::optional<std::uint32_t> seed;
    /// Without a window, the usable area of the screen that the game pretends to have.
    Vec2Int screen{1920, 1080};
    /// Picture addresses are paths below this folder.
    std::filesystem::path pictureRoot = AssetRoot();
};

/// The runtime, the scenes, the fonts and the window. One lives at a time.
class Engine {
public:
    static constexpr float k_frameTime = 1.0f / 60;

    /// Throws `std::runtime_error`, with a line fit for the player, when a window is wanted and none can be opened.
    explicit Engine(const EngineOptions& options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Throws `std::logic_error` when there is none.
    static Engine& Instance();

    SceneManager& Scenes() { return *m_scenes; }
    Device& GetDevice() { return m_device; }
    /// The mode in effect, which may fall short of the one that was set.
    const WindowMode& GetWindowMode() const;
    /// At once; see `Window::SetMode`.
    void SetWindowMode(const WindowMode& mode);
    /// The window sizes that the screen has room for, smallest first.
    std::vector<Vec2Int> GetWindowSizes() const;

    /// Shows the window, then runs 60 frames a second, sleeping in between, until the window is closed (by the player
    /// or by another program) or `Quit` is called.
    void Run();
    void Quit() { m_isQuitting = true; }
    bool IsQuitting() const { return m_isQuitting; }

    /// The scenes as they stand, letterboxed into a picture of that size. May be called at any time, from a task too.
    Bitmap Capture(int width = 1280, int height = 720);
    /// False, after a logged error, when the file cannot be written.
    bool CaptureToPng(const std::filesystem::path& file, int width = 1280, int height = 720);

    // Driving the game by hand. Never call these from a task or a hook. Positions are in screen space.

    void Step(int frames = 1, float deltaTime = k_frameTime);
    void StepSeconds(float seconds);
    /// False if the condition still fails after that much unscaled time.
    bool StepUntil(const std::function<bool()>& condition, float maxSeconds = 10);
    /// Moves the mouse there, presses and releases, with a frame after each.
    void Tap(Vec2 position, PointerButton button = PointerButton::Left);
    /// Taps the node's centre; whatever covers it takes the tap. False when that was not the node or a descendant.
    bool Tap(const Node& node);
    void Hover(Vec2 position);
    void Drag(Vec2 from, Vec2 to, int frames = 8);
    /// Presses and releases a control such as "Key/Space".
    void PressControl(const std::string& control);

private:
    Runtime m_runtime;
    std::unique_ptr<Window> m_window;
    std::unique_ptr<FontLibrary> m_fonts;
    Device m_device;
    std::unique_ptr<SceneManager> m_scenes;
    std::unique_ptr<InputDevices> m_input;
    bool m_isQuitting = false;
    bool m_isWindowGone = false;
};

} // namespace Torv
