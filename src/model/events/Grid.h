#pragma once

#include "engine/runtime/Geometry.h"

#include <vector>

namespace Torv::App::InGame::Data {

/// One value per board cell. Iteration is in board order: columns outermost, rows inside, so (0, 3) precedes (1, 0).
template <typename T>
class Grid {
public:
    Grid() = default;
    Grid(int width, int height) : m_width(width), m_height(height), m_cells(static_cast<size_t>(width * height)) {}

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Contains(Vec2Int cell) const { return cell.x >= 0 && cell.x < m_width && cell.y >= 0 && cell.y < m_height; }

    /// The cell must lie on the grid.
    T& At(int x, int y) { return m_cells.at(static_cast<size_t>(x * m_height + y)); }
    const T& At(int x, int y) const { return m_cells.at(static_cast<size_t>(x * m_height + y)); }
    T& At(Vec2Int cell) { return At(cell.x, cell.y); }
    const T& At(Vec2Int cell) const { return At(cell.x, cell.y); }

    auto begin() const { return m_cells.begin(); }
    auto end() const { return m_cells.end(); }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<T> m_cells;
};

} // namespace Torv::App::InGame::Data
