#pragma once

#include "engine/scene/Node.h"

namespace Torv {

/// While shown and enabled, keeps the pointer from everything drawn before its node, on the whole screen, whatever
/// the node's size. It draws nothing.
class Blocker : public Component {
public:
    /// Makes presses, drags and the wheel end at `node` instead of reaching its ancestors.
    static void StopEvents(Node& node) {
        using enum PointerEventType;
        for (const PointerEventType type : {Down, Up, Click, BeginDrag, Drag, EndDrag, Scroll})
            node.OnPointer(type);
    }

protected:
    void OnAttach() override { StopEvents(GetNode()); }
    bool HitTest(Vec2) const override { return true; }
};

} // namespace Torv
