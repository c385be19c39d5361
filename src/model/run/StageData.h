#pragma once

#include "core/settings/StageSetting.h"
#include "model/ModelFwd.h"
#include "model/events/StageEvents.h"

namespace Torv::App::InGame::Model {

/// The stage being played.
struct StageData {
    BigInteger TargetAmount;
    float TimeLimit = 0;
    std::vector<FacilityLotteryInfo> FacilityUpgradeInfo{};
    /// How many scheduled draws have opened.
    int FacilityUpgradedCount = 0;
};

// Stages of the run's level, counted from 0.

int LastStageIndex();

/// Endless stages keep using the level's last row. Throws when the master data lacks the row.
const StageSetting::StageData& StageRow(int stage);

/// The row's target, raised by a fixed step for every stage past the level's last.
BigInteger RegularTarget(int stage);

/// From the eleventh stage on, each row's target multiplies the target of the stage before.
BigInteger ChallengeTarget(int stage);

} // namespace Torv::App::InGame::Model
