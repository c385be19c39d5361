#pragma once

#include "engine/runtime/Task.h"
#include "engine/widgets/Button.h"

namespace Torv::App::InGame::View {

/// The index of the first of the buttons clicked with the left button from now on.
Task<int> FirstClick(std::vector<Button*> buttons);

} // namespace Torv::App::InGame::View
