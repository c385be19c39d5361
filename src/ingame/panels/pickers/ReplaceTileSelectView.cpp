#include "ingame/panels/pickers/ReplaceTileSelectView.h"

namespace Torv::App::InGame::View {

void ReplaceTileSelectView::Awake() {}

Task<std::optional<Data::ReplaceFacilityArgs>>
ReplaceTileSelectView::ReplaceSelectTileAsync(Data::UpgradeFacilityArgs) {
    co_return std::nullopt;
}

void ReplaceTileSelectView::Close() {
    m_parts.rootUI->SetActive(false);
    m_disposables.Clear();
}

Task<> ReplaceTileSelectView::OnSrcFocusTask(Vec2Int, Data::Grid<Data::TileData>) {
    return {};
}

Task<> ReplaceTileSelectView::OnDestFocusTask(Vec2Int, Data::Grid<Data::TileData>) {
    return {};
}

} // namespace Torv::App::InGame::View
