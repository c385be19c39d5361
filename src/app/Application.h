#pragma once

#include "core/SystemContext.h"
#include "engine/platform/Engine.h"

namespace Torv::App {

struct ApplicationOptions {
    std::filesystem::path persistentDataFolder;
    std::filesystem::path dataFolder = AssetRoot() / "data";
    EngineOptions engine;
};

/// The whole game: the engine, the persistent services and the scenes. A test makes a fresh one for each launch.
class Application : private ILaunchHost {
public:
    /// Throws, with a line fit for the player, when there is no display or no save password.
    explicit Application(const ApplicationOptions& options);
    ~Application() override;

    Engine& GetEngine() { return *m_engine; }

    /// Plays until the window closes. Like `Launch`, throws when the game cannot start.
    void Run();
    /// Steps by hand until the title scene is there.
    void Launch();

private:
    struct Services;

    /// The engine always runs at the 60 frames a second that the launch asks for.
    void SetTargetFrameRate(int) override {}
    void LoadScene(std::string_view name) override;
    void FailLaunch(const std::string& message) override;
    void ThrowIfFailed() const;

    std::unique_ptr<Engine> m_engine;
    std::unique_ptr<Services> m_services;
    std::optional<std::string> m_failure;
};

} // namespace Torv::App
