#pragma once

#include "model/ModelFwd.h"
#include "model/events/Grid.h"

#include <memory>
#include <vector>

namespace Torv::App::InGame::Model {

/// Owns the tiles of a run. Iterating yields LandTile pointers in board order, columns outermost.
class TileGrid {
public:
    TileGrid();
    ~TileGrid();

    /// Creates every tile, then sets each up with its neighbours, both in board order.
    void Build(int width, int height, GameLogicContext& context);
    /// Clears every tile and leaves the board without cells. The tiles stay valid until the grid is destroyed, since
    /// a run may end from inside one of their events.
    void Clear();

    int Width() const { return m_cells.Width(); }
    int Height() const { return m_cells.Height(); }

    /// Null outside the board.
    LandTile* At(Vec2Int cell) const { return m_cells.Contains(cell) ? m_cells.At(cell) : nullptr; }
    LandTile* At(int x, int y) const { return At(Vec2Int{x, y}); }

    auto begin() const { return m_cells.begin(); }
    auto end() const { return m_cells.end(); }

private:
    std::vector<std::unique_ptr<LandTile>> m_tiles;
    Grid<LandTile*> m_cells;
};

} // namespace Torv::App::InGame::Model
