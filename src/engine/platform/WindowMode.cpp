/*
 * Picks window sizes for the room on a screen, falling back to a computed 16:9 size when no listed
 * one fits.
 */
#include "engine/platform/WindowMode.h"

#include <algorithm>

namespace Torv {
namespace {

bool Fits(Vec2Int size, Vec2Int room) {
    return size.x <= room.x && size.y <= room.y;
}

Vec2Int AtLeastTheSmallest(Vec2Int size) {
    return {std::max(size.x, WindowMode::k_minimumSize.x), std::max(size.y, WindowMode::k_minimumSize.y)};
}

} // namespace

std::vector<Vec2Int> SizesThatFit(Vec2Int room) {
    std::vector<Vec2Int> sizes;
    for (const Vec2Int size : WindowMode::k_sizes)
        if (Fits(size, room))
            sizes.push_back(size);
    if (sizes.empty()) {
        // The tighter direction decides: a room of 1200 x 600 allows min(75, 66) = 66 steps, so
        // 1056 x 594. A negative room counts as zero steps and ends at the minimum.
        const int steps = std::max(std::min(room.x / 16, room.y / 9), 0);
        sizes.push_back(AtLeastTheSmallest({16 * steps, 9 * steps}));
    }
    return sizes;
}

Vec2Int FitSize(Vec2Int wanted, Vec2Int room) {
    return AtLeastTheSmallest(Fits(wanted, room) ? wanted : SizesThatFit(room).back());
}

} // namespace Torv
