/*
 * Draws a sprite as one textured quad, sized by its node or, failing that, by the sprite itself.
 */
#include "engine/widgets/SpriteRenderer.h"

#include "engine/scene/AssetCatalogue.h"

namespace Torv {

void SpriteRenderer::Load(const std::string& address) {
    m_sprite = AssetCatalogue::Instance().LoadSprite(address);
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!m_sprite)
        return;
    const Rect box = GetNode().LocalRect();
    // Puts the pivot at the local origin: a 100 x 60 sprite with pivot (0.5, 0.5) starts at (-50,
    // -30).
    const Vec2 corner = -GetNode().Pivot() * m_sprite.Size();
    const Rect rect = box.IsEmpty() ? Rect::FromMinMax(corner, corner + m_sprite.Size()) : FitInside(box, m_sprite);
    const float left = flipX ? rect.Max().x : rect.x;
    const float right = flipX ? rect.x : rect.Max().x;
    list.AddCorners({Vec2{left, rect.y}, {right, rect.y}, {right, rect.Max().y}, {left, rect.Max().y}},
                    m_sprite.texture, m_sprite.region, GetColor());
}

} // namespace Torv
