#pragma once

#include "engine/runtime/Numeric.h"

#include <string>

/// Records the outcome of a finished run in the progress data and reports it to the games service.
namespace Torv::App::StageClearUtility {

/// The last stage of a level was cleared. Counts for the win streak unless the run is already clear-registered.
void ClearStage(const std::string& townID, const std::string& levelID);

/// A challenge run ended. True when it is the town's new best, which money alone decides.
bool EndChallengeMode(const std::string& townID, int round, const BigInteger& totalReward);

} // namespace Torv::App::StageClearUtility
