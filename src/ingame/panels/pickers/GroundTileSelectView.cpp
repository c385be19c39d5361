#include "ingame/panels/pickers/GroundTileSelectView.h"

namespace Torv::App::InGame::View {

void GroundTileSelectView::Awake() {}

Task<Vec2Int> GroundTileSelectView::SelectTileAsync(Data::BuyGroundArgs args) {
    co_return args.PlaceableTileIndex.empty() ? Vec2Int{-1, -1} : args.PlaceableTileIndex.front();
}

Task<> GroundTileSelectView::OnFocusTask(Vec2Int, Data::Grid<Data::TileData>) {
    return {};
}

} // namespace Torv::App::InGame::View
