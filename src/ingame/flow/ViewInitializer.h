#pragma once

#include "ingame/ViewInterfaces.h"

namespace Torv::App::InGame::View {

class CharacterViewManager;
class DevelopmentLevelView;
class MoneyView;
class ResourceView;
class StageInfoView;
class TileBackGroundView;
class TileViewManager;
class TokenView;

/// Sets the views of a run up before the screen is uncovered and before the model's set-up, so that a resumed run
/// shows the snapshot's counters, board and stage counter first.
class ViewInitializer : public Presenter::IViewInitializer {
public:
    ViewInitializer(TileViewManager& tileViewManager, CharacterViewManager& characterViewManager,
                    DevelopmentLevelView& developmentLevelView, StageInfoView& stageInfoView, MoneyView& moneyView,
                    ResourceView& resourceView, TokenView& tokenView, TileBackGroundView& tileBackGroundView);

    /// The counters and the backdrop first, then the board, the workers, the development gauge and the stage
    /// information together.
    Task<> InitializeViewTask() override;

private:
    TileViewManager& m_tileViewManager;
    CharacterViewManager& m_characterViewManager;
    DevelopmentLevelView& m_developmentLevelView;
    StageInfoView& m_stageInfoView;
    MoneyView& m_moneyView;
    ResourceView& m_resourceView;
    TokenView& m_tokenView;
    TileBackGroundView& m_tileBackGroundView;
};

} // namespace Torv::App::InGame::View
