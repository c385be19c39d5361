#pragma once

namespace Torv::App::InGame::View {

class TileViewManager;

/// Whether the scene's run is set up and nothing has ended it yet: the windows that the player opens during a run
/// open only then, and only the first way out of the run counts.
bool IsRunOpen();

/// Whether a window over the run may open now: never in the tutorial, while the run is not open or while the window
/// is open already.
bool CanOpenRunWindow(bool isOpen);
/// Opens a window over the run: false, with nothing changed, when it may not open now; else marks it open, stops the
/// clock and takes the board's input away. A second tap would otherwise push a pause that nothing pops.
bool OpenRunWindow(bool& isOpen, TileViewManager& tiles);
/// Gives the board's input and the clock back, and marks the window closed.
void CloseRunWindow(bool& isOpen, TileViewManager& tiles);

} // namespace Torv::App::InGame::View
