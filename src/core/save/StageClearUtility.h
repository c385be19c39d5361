#pragma once

#include "engine/runtime/Numeric.h"

#include <optional>
#include <string>
#include <string_view>

/// Records the outcome of a finished run in the progress data and reports it to the games service.
namespace Torv::App::StageClearUtility {

/// The last stage of a level was cleared. Counts for the win streak unless the run is already clear-registered.
void ClearStage(const std::string& townID, const std::string& levelID);

/// The town whose first clear opens `townID`; none for the first town, which is always open, and for a town outside
/// the chain. The title locks each town that has one until that town has a clear, and says so in the text
/// "TownLockText_" + `townID`.
std::optional<std::string_view> PreviousTown(std::string_view townID);

/// A challenge run ended. True when it is the town's new best, which money alone decides.
bool EndChallengeMode(const std::string& townID, int round, const BigInteger& totalReward);

} // namespace Torv::App::StageClearUtility
