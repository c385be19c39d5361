/*
 * Draws a cover as up to four plain strips around a hole, then fills the hole's rectangle with an
 * inverted picture of the shape. HoleRect is worked out anew for each draw and hit test, so both
 * follow the other node without a stored position.
 */
#include "engine/widgets/HoleOverlay.h"

namespace Torv {

void HoleOverlay::SetShape(const Sprite& shape, float border) {
    m_border = border;
    m_stencil = {};
    if (!shape)
        return;
    Bitmap inverse(shape.region.width, shape.region.height);
    for (int y = 0; y < inverse.height; ++y) {
        for (int x = 0; x < inverse.width; ++x) {
            const Pixel source = shape.texture->Pixels().At(shape.region.x + x, shape.region.y + y);
            // Alpha is turned round: an opaque 255 becomes 0 and leaves the hole open, a clear 0
            // becomes 255 and is covered.
            inverse.At(x, y) = {255, 255, 255, static_cast<std::uint8_t>(255 - source.a)};
        }
    }
    m_stencil = Sprite::From(std::move(inverse), shape.pixelsPerUnit);
}

Rect HoleOverlay::HoleRect() const {
    const auto toLocal = GetNode().WorldTransform().Inverse();
    if (!m_hole || !m_hole->IsActive() || !toLocal)
        return {};
    return toLocal->Bounds(m_hole->WorldRect());
}

bool HoleOverlay::HitTest(Vec2 point) const {
    // The hole counts as its whole rectangle here, whatever the shape's alpha.
    return GetNode().LocalRect().Contains(point) && !(holePassesPointer && HoleRect().Contains(point));
}

void HoleOverlay::Draw(DrawList& list) {
    const Rect cover = GetNode().LocalRect();
    const Rect hole = HoleRect();
    const Rect open = hole.Intersect(cover);
    if (open.IsEmpty()) {
        list.AddRect(cover, GetColor());
        return;
    }
    // In order below, above, left and right. The last two span only the hole's height, so no
    // strips overlap and a translucent colour stays even.
    for (const Rect& side : {Rect::FromMinMax(cover.Min(), {cover.Max().x, open.y}),
                             Rect::FromMinMax({cover.x, open.Max().y}, cover.Max()),
                             Rect::FromMinMax({cover.x, open.y}, {open.x, open.Max().y}),
                             Rect::FromMinMax({open.Max().x, open.y}, {cover.Max().x, open.Max().y})})
        if (!side.IsEmpty())
            list.AddRect(side, GetColor());

    const DrawList::State state = list.GetState();
    DrawList::State clipped = state;
    const Rect bounds = state.transform.Bounds(cover);
    // The stencil is drawn over the full hole, which may reach past the cover.
    clipped.clip = state.clip ? state.clip->Intersect(bounds) : bounds;
    list.SetState(clipped);
    if (m_border > 0)
        DrawSliced(list, hole, m_stencil, m_border, GetColor());
    else
        list.AddSprite(hole, m_stencil, GetColor());
    list.SetState(state);
}

} // namespace Torv
