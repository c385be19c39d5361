#pragma once

#include "app/Application.h"
#include "engine/runtime/TempFolder.h"

namespace Torv::Testing {

/// The real game without a display, on a save folder of its own, launched to the title. Link torv_app to use it.
class GameSession {
public:
    explicit GameSession(std::uint32_t seed = 1) : m_seed(seed) { Restart(); }

    /// Quits and launches again on the same saves.
    void Restart() {
        m_application.reset();
        m_application.emplace(
            App::ApplicationOptions{.persistentDataFolder = m_saves.Path(),
                                    .engine = {.isHeadless = true, .seed = m_seed, .screen = m_screen}});
        m_application->Launch();
    }

    /// Launches again on a screen whose usable area, less a window's frame, is that large.
    void RestartOnScreen(Vec2Int screen) {
        m_screen = screen;
        Restart();
    }

    Engine& GetEngine() { return m_application->GetEngine(); }
    const std::filesystem::path& SaveFolder() const { return m_saves.Path(); }

    /// Throws when no scene has such a node.
    Node& Find(std::string_view path) {
        if (Node* node = GetEngine().Scenes().Find(path))
            return *node;
        throw std::runtime_error(fmt::format("There is no node {}", path));
    }

    /// Throws when something else takes the tap.
    void Tap(std::string_view path) {
        if (!GetEngine().Tap(Find(path)))
            throw std::runtime_error(fmt::format("{} cannot be tapped", path));
    }

    void Wait(float seconds) { GetEngine().StepSeconds(seconds); }

private:
    std::uint32_t m_seed;
    Vec2Int m_screen{1920, 1080};
    TempFolder m_saves;
    std::optional<App::Application> m_application;
};

} // namespace Torv::Testing
