#pragma once

#include "abilities/AbilityBuilder.h"
#include "core/common/TimeScaleManager.h"
#include "core/run/PlayData.h"
#include "core/save/UserData.h"
#include "core/service/LocalGamesService.h"
#include "core/service/MobileLeaderboardManager.h"
#include "core/settings/SettingLoader.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/TempFolder.h"

#include <limits>

namespace Torv::Sim {

enum class PlayerKind { Random, Greedy };

struct RunResult {
    bool IsCleared = false;
    /// The money earned in each stage that was played to its end.
    std::vector<BigInteger> StageTotals;
    double GameSeconds = 0;
};

/// The game without a window: the shipped master data, and saves in a temporary folder.
class Simulator {
public:
    /// A challenge run that gets through this many stages stops, and counts as cleared.
    static constexpr int k_challengeStages = 30;

    Simulator();

    /// Plays one run to its clear or failure, or to the end of stage `maxStages` at the latest; a run stopped there
    /// is not cleared. The result depends on the arguments alone. Faults are logged as errors.
    RunResult Play(const std::string& townID, const std::string& levelID, PlayerKind kind, std::uint32_t seed,
                   int maxStages = std::numeric_limits<int>::max());

private:
    void PlayStages(PlayerKind kind, std::uint32_t seed, int maxStages, RunResult& result);

    /// A simulated run's saves are thrown away with its folder: they are written and read back as in the game,
    /// but not pushed to the disk, which would take most of the run's time.
    class UnsyncedFiles : public FileSystem {
    protected:
        int Sync(int) override { return 0; }
    };

    TempFolder m_saveFolder;
    UnsyncedFiles m_files;
    Core::SettingLoader m_settings;
    Runtime m_runtime;
    TimeScaleManager m_timeScale;
    App::InGame::Data::PlayData m_playData;
    App::UserData m_userData{m_saveFolder.Path(), "Simulator", m_files};
    LocalGamesService m_gamesService{m_userData.Store()};
    MobileLeaderboardManager m_leaderboards{m_gamesService};
    App::InGame::Model::AbilityBuilder m_abilityBuilder;
};

} // namespace Torv::Sim
