#include "ingame/panels/draw/FacilitySelectUI.h"

namespace Torv::App::InGame::View {

void MapViewUI::Awake() {}

void MapViewUI::Open() {
    m_rect.SetActive(true);
}

void MapViewUI::Close() {
    m_rect.SetActive(false);
}

} // namespace Torv::App::InGame::View
