#pragma once

#include "engine/runtime/Geometry.h"

#include <array>
#include <vector>

namespace Torv {

/// How the game shows on the screen: in a window of a size, or over the whole screen.
struct WindowMode {
    /// The smallest window at which the smallest text, 24 units of the 1920 x 1080 canvas, is still 12 pixels high:
    /// below that the strokes of Japanese and Chinese characters run together.
    static constexpr Vec2Int k_minimumSize{960, 540};
    /// The window sizes that the game offers, smallest first. Each is larger than the one before it both ways, so the
    /// sizes that fit a screen are always the first few.
    static constexpr std::array<Vec2Int, 5> k_sizes{
        {{1280, 720}, {1600, 900}, {1920, 1080}, {2560, 1440}, {3840, 2160}}};

    /// In the units of mouse events. Kept while on the full screen, for when it is left.
    Vec2Int size;
    bool isFullScreen = false;

    bool operator==(const WindowMode&) const = default;
};

/// The sizes of `WindowMode::k_sizes` that a window can have within `room`, the inside of the largest window whose
/// frame fits the screen's usable area. When not even the smallest fits, the one size that does: the largest of the
/// canvas's shape, though never below `WindowMode::k_minimumSize`.
std::vector<Vec2Int> SizesThatFit(Vec2Int room);

/// `wanted` where it fits within `room`, else the largest of `SizesThatFit`; never below `WindowMode::k_minimumSize`.
Vec2Int FitSize(Vec2Int wanted, Vec2Int room);

} // namespace Torv
