/*
 * Loads a ground's picture and stores its ID, changing neither when there is no row, and shares
 * the facility's shake-and-destroy task for its removal.
 */
#include "ingame/board/scenery/GroundView.h"

#include "ui/assets/AssetLoadUtility.h"

namespace Torv::App::InGame::View {

Task<> GroundView::SetupTask(const Settings::GroundSetting::GroundData* data, std::string spriteAddress) {
    if (!data)
        co_return;
    ID = data->ID;
    co_await Core::LoadSpriteTask(m_sprite, spriteAddress);
}

Task<> GroundView::RemoveTask() {
    return RemoveTileObjectTask(Handle<Node>(GetNode()), Handle<Node>(m_transform));
}

} // namespace Torv::App::InGame::View
