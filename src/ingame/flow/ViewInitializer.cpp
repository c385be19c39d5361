#include "ingame/flow/ViewInitializer.h"

#include "ingame/board/rewards/MoneyView.h"
#include "ingame/board/rewards/ResourceView.h"
#include "ingame/board/scenery/CharacterViewManager.h"

namespace Torv::App::InGame::View {

ViewInitializer::ViewInitializer(CharacterViewManager& characterViewManager, MoneyView& moneyView,
                                 ResourceView& resourceView)
    : m_characterViewManager(characterViewManager), m_moneyView(moneyView), m_resourceView(resourceView) {}

Task<> ViewInitializer::InitializeViewTask() {
    m_moneyView.Setup();
    m_resourceView.Setup();
    co_await m_characterViewManager.SetupTask();
}

} // namespace Torv::App::InGame::View
