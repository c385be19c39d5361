#pragma once

#include "engine/scene/Transform.h"

#include <cmath>

namespace Torv {

/// Where the canvas lies in a picture or window: as large as fits, centred. Pixels count from the top-left corner.
struct Viewport {
    float pixelsPerUnit;
    Vec2 topLeft;

    explicit Viewport(Vec2Int size) {
        const Vec2 whole(std::max(size.x, 1), std::max(size.y, 1));
        pixelsPerUnit = std::min(whole.x / k_canvasWidth, whole.y / k_canvasHeight);
        const Vec2 bars = (whole - k_canvasRect.Size() * pixelsPerUnit) / 2.0f;
        topLeft = {std::round(bars.x), std::round(bars.y)};
    }

    Vec2 WorldToPixel(Vec2 world) const {
        return topLeft + Vec2{world.x + k_canvasWidth / 2, k_canvasHeight / 2 - world.y} * pixelsPerUnit;
    }

    Vec2 PixelToScreen(Vec2 pixel) const {
        const Vec2 units = (pixel - topLeft) / pixelsPerUnit;
        return {units.x, k_canvasHeight - units.y};
    }
};

} // namespace Torv
