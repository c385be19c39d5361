/*
 * Numbers textures, copies patches into their bitmaps and gathers the written areas into one box,
 * which `TakeChanges` hands over and empties.
 */
#include "engine/scene/Texture.h"

#include <algorithm>
#include <utility>

namespace Torv {
namespace {
std::uint64_t s_lastId = 0;
}

Texture::Texture(Bitmap bitmap) : m_bitmap(std::move(bitmap)), m_id(++s_lastId) {}

void Texture::Write(int x, int y, const Bitmap& patch) {
    int left = std::max(x, 0);
    int top = std::max(y, 0);
    int right = std::min(x + patch.width, Width());
    int bottom = std::min(y + patch.height, Height());
    // A patch wholly outside leaves here, with the texture still not marked as dynamic.
    if (left >= right || top >= bottom)
        return;
    for (int row = top; row < bottom; ++row)
        std::copy_n(&patch.At(left - x, row - y), right - left, &m_bitmap.At(left, row));

    // The box also covers what lies between the writes: 10 columns at x 0, then 10 at x 50, give a
    // width of 60.
    if (m_changes.width > 0) {
        left = std::min(left, m_changes.x);
        top = std::min(top, m_changes.y);
        right = std::max(right, m_changes.x + m_changes.width);
        bottom = std::max(bottom, m_changes.y + m_changes.height);
    }
    m_changes = {left, top, right - left, bottom - top};
    m_isDynamic = true;
}

PixelRect Texture::TakeChanges() {
    return std::exchange(m_changes, {});
}

} // namespace Torv
