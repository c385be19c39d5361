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

/// The row of the run's current stage. Endless stages keep using the level's last row.
const StageSetting::StageData& CurrentStageRow();

/// The row's target, raised by a fixed step for every stage past the level's last.
BigInteger RegularTarget();

/// From the eleventh stage on, each row's target multiplies the target of the stage before.
BigInteger ChallengeTarget();

} // namespace Torv::App::InGame::Model
