#pragma once

#include "engine/scene/Sprite.h"
#include "engine/scene/Transform.h"

#include <array>
#include <optional>
#include <vector>

namespace Torv {

/// One frame's picture, back to front. Components add to it in their node's local space.
class DrawList {
public:
    struct Quad {
        /// In world space: the picture's bottom-left, bottom-right, top-right and top-left corners.
        std::array<Vec2, 4> corners;
        /// Null for a plain fill.
        std::shared_ptr<Texture> texture;
        PixelRect region;
        Color color;
        /// In world space.
        std::optional<Rect> clip;
    };

    /// What is applied to everything added; the scene sets it before each node draws.
    struct State {
        Transform transform;
        float opacity = 1;
        std::optional<Rect> clip;
    };

    explicit DrawList(float pixelsPerUnit = 1) : m_pixelsPerUnit(pixelsPerUnit) {}

    /// Real pixels per canvas unit in the picture being drawn, for whoever rasterises at the size shown.
    float PixelsPerUnit() const { return m_pixelsPerUnit; }

    const State& GetState() const { return m_state; }
    void SetState(const State& state) { m_state = state; }

    void AddRect(const Rect& rect, Color color);
    /// A sprite that is "none" draws nothing.
    void AddSprite(const Rect& rect, const Sprite& sprite, Color tint);
    void AddQuad(const Rect& rect, const std::shared_ptr<Texture>& texture, PixelRect region, Color tint);
    /// Any four corners, in the order of `Quad::corners`. Repeat one for a triangle.
    void AddCorners(const std::array<Vec2, 4>& corners, const std::shared_ptr<Texture>& texture, PixelRect region,
                    Color tint);

    const std::vector<Quad>& Quads() const { return m_quads; }

private:
    float m_pixelsPerUnit;
    State m_state;
    std::vector<Quad> m_quads;
};

} // namespace Torv
