#pragma once

#include "engine/scene/Node.h"

namespace Torv {

/// A component that draws in a colour. It lets the pointer through: see `Node::SetHitArea`.
class Graphic : public Component {
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    void SetAlpha(float alpha) { m_color.a = alpha; }

private:
    Color m_color;
};

} // namespace Torv
