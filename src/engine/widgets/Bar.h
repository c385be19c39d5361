#pragma once

#include "engine/widgets/Layout.h"

namespace Torv {

/// Shows a fraction by stretching a fill node over that much of its parent, from the left or from the bottom.
class Bar : public Component {
public:
    explicit Bar(Node& fill, Axis axis = Axis::Horizontal) : m_fill(fill), m_axis(axis) { SetValue(0); }

    float Value() const { return m_value; }
    /// Kept within 0 to 1.
    void SetValue(float value) {
        m_value = value > 0 ? std::min(value, 1.0f) : 0;
        m_fill.SetAnchors({0, 0}, m_axis == Axis::Horizontal ? Vec2{m_value, 1} : Vec2{1, m_value});
    }

    Node& Fill() const { return m_fill; }

private:
    Node& m_fill;
    Axis m_axis;
    float m_value = 0;
};

} // namespace Torv
