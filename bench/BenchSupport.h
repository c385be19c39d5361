#pragma once

namespace Torv {

/// Ends the busy run of BusyFrame, if there is one, so that another benchmark can launch the game: only one game
/// lives in a process at a time.
void EndBusyRun();

} // namespace Torv
