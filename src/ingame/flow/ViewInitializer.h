#pragma once

#include "ingame/flow/ViewInterfaces.h"

namespace Torv::App::InGame::View {

/// Sets the views of a run up before the screen is uncovered and before the model's set-up, so that a resumed run
/// shows the snapshot's counters, board and stage counter first.
class ViewInitializer : public Presenter::IViewInitializer {
public:
    Task<> InitializeViewTask() override;
};

} // namespace Torv::App::InGame::View
