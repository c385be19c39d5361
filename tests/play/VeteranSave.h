#pragma once

#include "support/GameSession.h"

#include <optional>
#include <vector>

namespace Torv::Testing {

/// Plays the saves of a player who has opened everything: the tutorial behind them, a clear of "Level1" in each town,
/// in the order in which they open, and then a run of "Level2" left at its seventh stage, to be continued. The real
/// game plays them, answered by taps; only the run's money is raised as each stage runs, so that every stage clears.
/// Ends on the title of a fresh launch. Throws when a run does not come to its end. With `towns` at 0 or more, only the
/// first so many towns are cleared; with none, the run left to be continued is one of "Level1".
void PlayVeteranSave(GameSession& game, int towns = -1);

} // namespace Torv::Testing
