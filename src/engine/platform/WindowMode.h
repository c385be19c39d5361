#pragma once

#include "engine/runtime/Geometry.h"

namespace Torv {

/// How the game shows on the screen: in a window of a size, or over the whole screen.
struct WindowMode {
    /// The smallest window at which the smallest text, 24 units of the 1920 x 1080 canvas, is still 12 pixels high:
    /// below that the strokes of Japanese and Chinese characters run together.
    static constexpr Vec2Int k_minimumSize{960, 540};

    /// In the units of mouse events. Kept while on the full screen, for when it is left.
    Vec2Int size;
    bool isFullScreen = false;

    bool operator==(const WindowMode&) const = default;
};

} // namespace Torv
