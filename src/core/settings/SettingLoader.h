#pragma once

#include "core/settings/MasterData.h"
#include "engine/runtime/Task.h"

#include <filesystem>
#include <memory>

namespace Torv::Core {

/// Reads the master data (docs/data-format.md) and keeps it active for as long as it lives.
class SettingLoader {
public:
    /// Withdraws the last load, then activates every asset of the folder. On a value that cannot be read it throws a
    /// `DataError` that names the file, row and column; on data that a run could not play (stage rows with a gap, a
    /// facility without the row of one of its levels, an ID of two tables) one that names every such problem, a line
    /// each. Either way it activates nothing.
    void LoadSettings(const std::filesystem::path& folder);
    /// `LoadSettings` behind a task that is already complete.
    Task<> LoadSettingsTask(std::filesystem::path folder);
    void UnloadSettings();

private:
    std::unique_ptr<App::Settings::MasterData> m_settingFiles;
};

} // namespace Torv::Core
