/*
 * Collects a frame's quads in world space: shapes are reduced to four corners, which `AddCorners`
 * transforms, fades and culls under the state set beforehand. The order of calls is the drawing
 * order.
 */
#include "engine/scene/DrawList.h"

#include <glm/common.hpp>

namespace Torv {

void DrawList::AddRect(const Rect& rect, Color color) {
    AddQuad(rect, nullptr, {}, color);
}

void DrawList::AddSprite(const Rect& rect, const Sprite& sprite, Color tint) {
    if (sprite)
        AddQuad(rect, sprite.texture, sprite.region, tint);
}

void DrawList::AddQuad(const Rect& rect, const std::shared_ptr<Texture>& texture, PixelRect region, Color tint) {
    const Vec2 min = rect.Min();
    const Vec2 max = rect.Max();
    AddCorners({min, Vec2{max.x, min.y}, max, Vec2{min.x, max.y}}, texture, region, tint);
}

void DrawList::AddCorners(const std::array<Vec2, 4>& corners, const std::shared_ptr<Texture>& texture, PixelRect region,
                          Color tint) {
    // Opacity is baked into the colour here: alpha 0.8 under opacity 0.5 is stored as 0.4.
    tint.a *= m_state.opacity;
    if (tint.a <= 0)
        return;
    std::array<Vec2, 4> world;
    std::ranges::transform(corners, world.begin(), [this](Vec2 corner) { return m_state.transform.Apply(corner); });

    const Rect bounds = Rect::FromMinMax(glm::min(glm::min(world[0], world[1]), glm::min(world[2], world[3])),
                                         glm::max(glm::max(world[0], world[1]), glm::max(world[2], world[3])));
    // The test uses the bounding box, so a turned quad may be kept though no part of it shows.
    // Without a clip the canvas limits what is kept, but the quad is still stored as unclipped.
    if (std::isfinite(bounds.width + bounds.height) && !bounds.Intersect(m_state.clip.value_or(k_canvasRect)).IsEmpty())
        m_quads.push_back({world, texture, region, tint, m_state.clip});
}

} // namespace Torv
