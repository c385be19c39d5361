#pragma once

#include "core/common/SingletonComponent.h"
#include "core/settings/SettingLoader.h"

namespace Torv::App {

/// What the launch asks of the application.
class ILaunchHost {
public:
    virtual ~ILaunchHost() = default;
    /// Keep running in the background, without vertical synchronisation, at this many frames per second.
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    /// Replace every scene but the persistent one.
    virtual void LoadScene(std::string_view name) = 0;
    /// The game cannot start: show the message and exit with a non-zero status.
    virtual void FailLaunch(const std::string& message) = 0;
};

/// Brings the game up: the master data, then both save files, then the title.
class SystemContext : public Core::SingletonComponent<SystemContext> {
public:
    SystemContext(ILaunchHost& host, std::filesystem::path dataFolder)
        : m_host(host), m_dataFolder(std::move(dataFolder)) {}

    /// Run once, when `UserData` exists. The saves are read a frame later, after the other services' first frame.
    Task<> LaunchTask();

    bool IsInitialized() const { return m_isInitialized; }
    Task<> WaiteForInitialized();

private:
    ILaunchHost& m_host;
    std::filesystem::path m_dataFolder;
    Core::SettingLoader m_settingLoader;
    bool m_isInitialized = false;
};

/// The save password, a setting kept with the master data. Throws `DataError` when it is missing.
std::string LoadSavePassword(const std::filesystem::path& dataFolder);

} // namespace Torv::App
