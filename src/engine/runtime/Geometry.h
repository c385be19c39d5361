/*
 * Plain value types for positions, rectangles and colours, shared by drawing and layout
 * arithmetic. Rect holds a corner and a size, and derives its far corner on demand. Its tests
 * treat the far edges as outside, which keeps Contains, IsEmpty and Intersect consistent with one
 * another.
 */
#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <glm/vec2.hpp>

namespace Torv {

using Vec2 = glm::vec2;

struct Vec2Int {
    int x = 0;
    int y = 0;

    // Orders by x first, then by y.
    auto operator<=>(const Vec2Int&) const = default;
    Vec2Int operator+(Vec2Int other) const { return {x + other.x, y + other.y}; }
    Vec2Int operator-(Vec2Int other) const { return {x - other.x, y - other.y}; }
};

/// An axis-aligned rectangle, from its corner with the least coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    // A point on an edge shared by two adjoining rectangles belongs to just one of them.
    bool Contains(Vec2 point) const {
        return point.x >= x && point.y >= y && point.x < x + width && point.y < y + height;
    }

    // Rectangles that do not overlap give a size of 0, never a negative one: x from 0 to 10
    // against 20 to 25 gives left 20 and width max(0, 10 - 20) = 0.
    Rect Intersect(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float bottom = std::max(y, other.y);
        return {left, bottom, std::max(0.0f, std::min(Max().x, other.Max().x) - left),
                std::max(0.0f, std::min(Max().y, other.Max().y) - bottom)};
    }

    bool operator==(const Rect&) const = default;
};

/// Channels from 0 to 1; opaque white by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Takes 0xRRGGBB: 0xFF8000 gives r = 1, g = 128 / 255 and b = 0.
    static constexpr Color FromRgb(std::uint32_t rgb, float alpha = 1) {
        return {static_cast<float>(rgb >> 16 & 0xFF) / 255, static_cast<float>(rgb >> 8 & 0xFF) / 255,
                static_cast<float>(rgb & 0xFF) / 255, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

} // namespace Torv
