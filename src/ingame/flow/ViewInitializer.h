#pragma once

#include "ingame/flow/ViewInterfaces.h"

namespace Torv::App::InGame::View {

class CharacterViewManager;
class MoneyView;
class ResourceView;

/// Sets the views of a run up before the screen is uncovered and before the model's set-up, so that a resumed run
/// shows the snapshot's counters, board and stage counter first.
class ViewInitializer : public Presenter::IViewInitializer {
public:
    ViewInitializer(CharacterViewManager& characterViewManager, MoneyView& moneyView, ResourceView& resourceView);

    /// The counters and the backdrop first, then the board, the workers, the development gauge and the stage
    /// information together.
    Task<> InitializeViewTask() override;

private:
    CharacterViewManager& m_characterViewManager;
    MoneyView& m_moneyView;
    ResourceView& m_resourceView;
};

} // namespace Torv::App::InGame::View
