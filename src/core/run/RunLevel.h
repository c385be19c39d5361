#pragma once

#include "core/settings/LevelSetting.h"
#include "core/settings/StageSetting.h"

#include <vector>

namespace Torv::App::InGame::Data {

/// The level that `PlayData::GameLevelID` names. Throws when the master data has no such level: no run can go on.
const Settings::LevelData& RunLevel();

/// How many stage rows the run's level has; from the last of them on, the run is endless.
int RunLevelStageCount();

/// The rows of the stages that a continued run played before it was suspended (`InterruptionData::currentRound`),
/// short of the level's last row, in stage order. Empty for a fresh run, or when the level or a row is missing.
std::vector<const Settings::StageSetting::StageData*> PlayedStageRows();

} // namespace Torv::App::InGame::Data
