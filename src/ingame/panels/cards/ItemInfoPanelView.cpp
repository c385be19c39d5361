#include "ingame/panels/cards/ItemInfoPanelView.h"

namespace Torv::App::InGame::View {

void ItemInfoPanelView::Start() {}

Task<> ItemInfoPanelView::ShowItemInfoPanelTask(Data::ShowItemInfoPanelArgs) {
    return {};
}

} // namespace Torv::App::InGame::View
