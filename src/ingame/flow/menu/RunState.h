#pragma once

namespace Torv::App::InGame::View {

/// Whether the scene's run is set up and nothing has ended it yet: the windows that the player opens during a run
/// open only then, and only the first way out of the run counts.
bool IsRunOpen();

} // namespace Torv::App::InGame::View
