/*
 * Creates the tiles in one pass, links them in a second, and on clearing drops only the cells.
 */
#include "model/TileGrid.h"

#include "model/board/LandTile.h"

namespace Torv::App::InGame::Model {

TileGrid::TileGrid() = default;

TileGrid::~TileGrid() = default;

void TileGrid::Build(int width, int height, GameLogicContext& context) {
    m_cells = Grid<LandTile*>(width, height);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            m_cells.At(x, y) = m_tiles.emplace_back(std::make_unique<LandTile>()).get();
    // Needs every cell filled: tile (0, 0) already asks for (1, 0) and (0, 1), while (-1, 0) gives
    // null.
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            At(x, y)->Setup(x, y, At(x, y - 1), At(x, y + 1), At(x + 1, y), At(x - 1, y), context);
}

void TileGrid::Clear() {
    for (LandTile* tile : m_cells)
        tile->Clear();
    m_cells = {};
}

} // namespace Torv::App::InGame::Model
