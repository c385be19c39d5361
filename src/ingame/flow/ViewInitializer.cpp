/*
 * Prepares the views in two steps: four plain Setup calls, then four tasks that run together. The
 * presenter awaits the whole before it uncovers the screen and sets the model up.
 */
#include "ingame/flow/ViewInitializer.h"

#include "ingame/board/rewards/MoneyView.h"
#include "ingame/board/rewards/ResourceView.h"
#include "ingame/board/rewards/TokenView.h"
#include "ingame/board/scenery/CharacterViewManager.h"
#include "ingame/board/tiles/TileBackGroundView.h"
#include "ingame/board/tiles/TileViewManager.h"
#include "ingame/flow/hud/StageInfoView.h"
#include "ingame/panels/gauge/DevelopmentLevelView.h"

namespace Torv::App::InGame::View {

ViewInitializer::ViewInitializer(TileViewManager& tileViewManager, CharacterViewManager& characterViewManager,
                                 DevelopmentLevelView& developmentLevelView, StageInfoView& stageInfoView,
                                 MoneyView& moneyView, ResourceView& resourceView, TokenView& tokenView,
                                 TileBackGroundView& tileBackGroundView)
    : m_tileViewManager(tileViewManager), m_characterViewManager(characterViewManager),
      m_developmentLevelView(developmentLevelView), m_stageInfoView(stageInfoView), m_moneyView(moneyView),
      m_resourceView(resourceView), m_tokenView(tokenView), m_tileBackGroundView(tileBackGroundView) {}

Task<> ViewInitializer::InitializeViewTask() {
    // These calls return before any of the tasks below is created, so the tasks can count on the
    // counters and the backdrop being set up.
    m_moneyView.Setup();
    m_resourceView.Setup();
    m_tokenView.Setup();
    m_tileBackGroundView.Setup();
    std::vector<Task<>> launch;
    launch.push_back(m_tileViewManager.SetupTask());
    launch.push_back(m_characterViewManager.SetupTask());
    launch.push_back(m_developmentLevelView.SetupTask());
    launch.push_back(m_stageInfoView.SetupTask());
    // Ends with the slowest of the four. Their order in the list promises nothing about which
    // finishes first, so none may depend on another's result.
    co_await WhenAll(std::move(launch));
}

} // namespace Torv::App::InGame::View
