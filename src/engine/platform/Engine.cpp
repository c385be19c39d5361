/*
 * Builds the window, fonts, device, scenes and input, then advances the scenes frame by frame, in
 * a timed loop or by hand. A frame of the loop handles the waiting events, steps the scenes by the
 * time that has really passed, and draws. The methods for driving by hand inject input and step
 * with a given time instead, and neither poll events nor present.
 */
#include "engine/platform/Engine.h"

#include "engine/platform/InputDevices.h"
#include "engine/platform/PictureFiles.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowSystem.h"
#include "engine/platform/font/SystemFonts.h"

#include <chrono>
#include <thread>

namespace Torv {
namespace {
Engine* s_instance = nullptr;
}

Engine::Engine(const EngineOptions& options)
    : m_runtime(options.seed),
      m_window(options.isHeadless ? Window::Hidden(options.screen) : Window::Open(options.title)),
      m_fonts(std::make_unique<SystemFonts>()), m_device(m_window->Native()),
      m_scenes(std::make_unique<SceneManager>(m_runtime)), m_input(std::make_unique<InputDevices>(*m_scenes)) {
    m_scenes->Assets().SetPictureSource(std::make_unique<PictureFiles>(options.pictureRoot));
    // Set last: if anything above throws, the destructor does not run, and the pointer would be
    // left dangling.
    s_instance = this;
}

Engine::~Engine() {
    // Destroy hooks may still ask for the engine.
    m_input.reset();
    // The input devices refer to the scenes, so they went first. The device, fonts, window and
    // runtime follow after this body, in reverse order of declaration.
    m_scenes.reset();
    s_instance = nullptr;
}

Engine& Engine::Instance() {
    if (!s_instance)
        throw std::logic_error("There is no engine");
    return *s_instance;
}

const WindowMode& Engine::GetWindowMode() const {
    return m_window->Mode();
}

void Engine::SetWindowMode(const WindowMode& mode) {
    m_window->SetMode(mode);
}

std::vector<Vec2Int> Engine::GetWindowSizes() const {
    return m_window->Sizes();
}

void Engine::Run() {
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(k_frameTime));
    auto due = Clock::now();
    // One period back, so the first step is about a frame long instead of zero.
    auto last = due - period;
    if (!m_isQuitting)
        m_window->Show();
    while (!m_isQuitting) {
        for (SDL_Event event; m_window->Native() && SDL_PollEvent(&event);) {
            // Whatever happens to the window may have spoilt the picture on it.
            if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET)
                m_window->GetRenderer().Invalidate();
            WindowSystem::Notice(event);
            // Quitting does not cut the frame short: the scenes still step and present once more
            // before the loop ends.
            if (event.type == SDL_QUIT)
                Quit();
            else if (event.type == SDL_RENDER_DEVICE_RESET)
                m_window->GetRenderer().ForgetTextures();
            else
                m_input->Handle(event, m_window->Size());
        }
        // A window that another program destroyed is closed all the same.
        if (m_window->IsDestroyed() && !std::exchange(m_isWindowGone, true)) {
            // The exchanged flag lets this happen once, not on every frame after the window is
            // gone.
            SDL_Event close{.type = SDL_QUIT};
            SDL_PushEvent(&close);
        }
        const auto now = Clock::now();
        m_scenes->Step(std::chrono::duration<float>(now - std::exchange(last, now)).count());
        m_window->Present(*m_scenes);

        // A late frame is not caught up with: the next one is simply longer.
        due = std::max(due + period, Clock::now());
        // With a period of 16.7 ms, 10 ms of work leaves 6.7 ms of sleep; after 30 ms of work
        // `due` is already now, and there is no sleep.
        std::this_thread::sleep_until(due);
    }
}

Bitmap Engine::Capture(int width, int height) {
    return m_window->GetRenderer().Capture(*m_scenes, {width, height});
}

bool Engine::CaptureToPng(const std::filesystem::path& file, int width, int height) {
    return SavePng(Capture(width, height), file);
}

void Engine::Step(int frames, float deltaTime) {
    for (int frame = 0; frame < frames; ++frame)
        m_scenes->Step(deltaTime);
}

void Engine::StepSeconds(float seconds) {
    // Rounds up to whole frames: 0.02 seconds is 1.2 frames, so two are stepped.
    Step(static_cast<int>(std::ceil(seconds / k_frameTime)));
}

bool Engine::StepUntil(const std::function<bool()>& condition, float maxSeconds) {
    // The condition is tested before the clock, so one that already holds costs no frame, and the
    // last frame is still judged before giving up.
    for (const double end = Time::UnscaledNow() + maxSeconds; !condition(); Step())
        if (Time::UnscaledNow() >= end)
            return false;
    return true;
}

void Engine::Tap(Vec2 position, PointerButton button) {
    Hover(position);
    m_input->Press(position, button, false);
    Step();
    m_input->Release(position, button, false);
    Step();
}

bool Engine::Tap(const Node& node) {
    const Vec2 centre = node.LocalToScreen(node.LocalRect().Center());
    // Asked before the tap, because what the tap sets off may move or remove nodes.
    const Node* hit = m_scenes->HitTest(centre);
    const bool isReached = hit && hit->IsWithin(node);
    Tap(centre);
    return isReached;
}

void Engine::Hover(Vec2 position) {
    m_scenes->Pointer().Move(position);
    Step();
}

void Engine::Drag(Vec2 from, Vec2 to, int frames) {
    m_input->Press(from, PointerButton::Left, false);
    // From x = 0 to 80 in 8 frames the pointer visits 10, 20 and so on up to 80, so it stands at
    // the end before the release. With no frames it is released there without a move.
    for (int frame = 1; frame <= frames; ++frame)
        Hover(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
    m_input->Release(to, PointerButton::Left, false);
    Step();
}

void Engine::PressControl(const std::string& control) {
    // A frame after each value lets the scenes see the control down before it goes up.
    for (const float amount : {1.0f, 0.0f}) {
        m_scenes->Input().SetControl(control, amount);
        Step();
    }
}

} // namespace Torv
