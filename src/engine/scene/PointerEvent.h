#pragma once

#include "engine/runtime/Geometry.h"

namespace Torv {

class Node;

enum class PointerButton { Left, Right, Middle };

/// `Enter`, `Exit` and `Move` reach the node under the pointer and all its ancestors.
/// `Select`, `Deselect` and `Submit` reach the selected node. The others go to the nearest listener up from the node
/// that was hit; `Up`, `Drag` and `EndDrag` stay with the node that took the press, wherever the pointer is.
/// A press selects the nearest node that listens for `Select`, and a drag that another node takes cancels its click.
enum class PointerEventType {
    Enter,
    Exit,
    Move,
    Down,
    Up,
    Click,
    BeginDrag,
    Drag,
    EndDrag,
    Scroll,
    Select,
    Deselect,
    Submit
};

struct PointerEvent {
    PointerButton button = PointerButton::Left;
    /// In screen space; see `Node::ScreenToLocal`.
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    /// The way travelled since the last event.
    Vec2 delta{0, 0};
    /// Wheel notches; y is positive away from the player.
    Vec2 scroll{0, 0};
    bool isTouch = false;
    /// The topmost node under the pointer, or null. Valid during the event only.
    Node* hit = nullptr;
};

} // namespace Torv
