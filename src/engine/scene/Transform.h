#pragma once

#include "engine/runtime/Geometry.h"

#include <optional>

namespace Torv {

/// The reference canvas. World space is measured in canvas units, y up, from the canvas's centre.
/// Screen space is the same, but from the bottom-left corner. Neither depends on the size of the window.
inline constexpr float k_canvasWidth = 1920;
inline constexpr float k_canvasHeight = 1080;
inline constexpr Rect k_canvasRect{-k_canvasWidth / 2, -k_canvasHeight / 2, k_canvasWidth, k_canvasHeight};

inline Vec2 WorldToScreen(Vec2 world) {
    return world + Vec2{k_canvasWidth / 2, k_canvasHeight / 2};
}
inline Vec2 ScreenToWorld(Vec2 screen) {
    return screen - Vec2{k_canvasWidth / 2, k_canvasHeight / 2};
}

/// An affine map of the plane.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns counter-clockwise, then moves.
    static Transform From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
    /// The upright box around the mapped rectangle.
    Rect Bounds(const Rect& rect) const;
    /// Absent when the map flattens the plane, as a scale of zero does.
    std::optional<Transform> Inverse() const;
    /// The map that applies `inner` first.
    Transform operator*(const Transform& inner) const;
};

} // namespace Torv
