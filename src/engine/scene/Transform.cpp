/*
 * Builds, bounds, inverts and chains maps held as two axes and an origin.
 */
#include "engine/scene/Transform.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace Torv {

Transform Transform::From(Vec2 position, float degrees, Vec2 scale) {
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Rect Transform::Bounds(const Rect& rect) const {
    const Vec2 centre = Apply(rect.Center());
    // Absolute values make both sides add to the reach however they point: a 4 by 2 rectangle
    // turned by 90 degrees gives a box of 2 by 4.
    const Vec2 reach = (glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height)) / 2.0f;
    return Rect::FromMinMax(centre - reach, centre + reach);
}

std::optional<Transform> Transform::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // Besides zero, this turns away determinants that are subnormal, infinite or not a number.
    if (!std::isnormal(determinant))
        return std::nullopt;
    Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    // The inverse's own origin is still zero here, so `Apply` uses its axes alone.
    inverse.origin = -inverse.Apply(origin);
    return inverse;
}

Transform Transform::operator*(const Transform& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            Apply(inner.origin)};
}

} // namespace Torv
