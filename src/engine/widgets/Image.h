#pragma once

#include "engine/scene/DrawList.h"
#include "engine/widgets/Graphic.h"

namespace Torv {

/// Draws a sprite with `border` units of each side kept at their size (times `scale`) and the rest stretched.
/// In a rectangle too small for them the borders shrink evenly, so round corners stay round.
void DrawSliced(DrawList& list, const Rect& rect, const Sprite& sprite, float border, Color tint, float scale = 1);

/// The largest centred rectangle of the sprite's shape.
Rect FitInside(const Rect& rect, const Sprite& sprite);

/// A tinted picture, or a plain colour, that fills its node.
class Image : public Graphic {
public:
    /// Above zero, the picture is nine-sliced: see `DrawSliced`.
    float border = 0;
    float borderScale = 1;
    /// Fits an unsliced picture inside the node, centred, instead of stretching it.
    bool preserveAspect = false;

    /// Shows nothing until it has a sprite.
    Image() = default;
    explicit Image(Sprite sprite, float border = 0) : border(border), m_sprite(std::move(sprite)) {}
    /// Shows the plain colour while it has no sprite.
    explicit Image(Color color) : m_isPlain(true) { SetColor(color); }

    const Sprite& GetSprite() const { return m_sprite; }
    void SetSprite(Sprite sprite) { m_sprite = std::move(sprite); }
    /// Loads the sprite from the asset catalogue.
    void Load(const std::string& address);
    void SetNativeSize() { GetNode().SetSize(m_sprite.Size()); }

protected:
    void Draw(DrawList& list) override;

private:
    Sprite m_sprite;
    bool m_isPlain = false;
};

} // namespace Torv
