#pragma once

#include "engine/widgets/Image.h"

namespace Torv {

/// Covers its node with its colour, but for a hole that follows another node's position, size and scale.
/// It catches the pointer everywhere but in the hole. A hidden or empty hole leaves the cover whole.
class HoleOverlay : public Graphic {
public:
    /// When off, as in a wipe, the hole catches the pointer too.
    bool holePassesPointer = true;

    HoleOverlay(Node& hole, Color color) : m_hole(hole) { SetColor(color); }

    Node& Hole() const { return *m_hole; }

    /// Opens the cover only where the sprite is opaque, instead of in the whole rectangle.
    /// With a `border` the shape is nine-sliced.
    void SetShape(const Sprite& shape, float border = 0);

protected:
    void Draw(DrawList& list) override;
    bool HitTest(Vec2 point) const override;

private:
    /// In local space.
    Rect HoleRect() const;

    Handle<Node> m_hole;
    Sprite m_stencil;
    float m_border = 0;
};

} // namespace Torv
