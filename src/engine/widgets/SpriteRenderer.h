#pragma once

#include "engine/widgets/Image.h"

namespace Torv {

/// A picture in the world. It keeps its shape: it fits inside its node, or, on a node without a size, stands at its
/// natural size around the node's pivot.
class SpriteRenderer : public Graphic {
public:
    bool flipX = false;

    explicit SpriteRenderer(Sprite sprite = {}) : m_sprite(std::move(sprite)) {}

    const Sprite& GetSprite() const { return m_sprite; }
    void SetSprite(Sprite sprite) { m_sprite = std::move(sprite); }
    /// Loads the sprite from the asset catalogue.
    void Load(const std::string& address);

protected:
    void Draw(DrawList& list) override;

private:
    Sprite m_sprite;
};

} // namespace Torv
