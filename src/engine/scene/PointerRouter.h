#pragma once

#include "engine/scene/Node.h"

#include <array>

namespace Torv {

class SceneManager;

/// Turns the one pointer (the mouse, or the first finger) into events on nodes, and keeps the selection.
/// Positions are in screen space. `PointerEventType` tells which node gets which event.
class PointerRouter {
public:
    /// How far a press may wander, in canvas units, before it is a drag.
    static constexpr float k_dragThreshold = 14;

    explicit PointerRouter(SceneManager& scenes) : m_scenes(scenes) {}

    void Move(Vec2 position, bool isTouch = false);
    void Press(Vec2 position, PointerButton button = PointerButton::Left, bool isTouch = false);
    /// A lifted finger also leaves whatever it was over.
    void Release(Vec2 position, PointerButton button = PointerButton::Left, bool isTouch = false);
    void Scroll(Vec2 notches);
    /// The pointer left the window.
    void Leave();
    /// Ends every press without a click, as when the window loses the focus.
    void Cancel();
    /// Sends the exits and enters caused by nodes that moved under a resting pointer.
    void Refresh();

    Vec2 Position() const { return m_position; }
    bool IsPressed(PointerButton button = PointerButton::Left) const;
    Node* Hovered() const;

    Node* Selected() const { return m_selected.Get(); }
    /// Null clears the selection.
    void Select(Node* node);
    void Submit();

private:
    struct Gesture {
        bool isDown = false;
        bool isDragging = false;
        Vec2 start{0, 0};
        Handle<Node> pressed;
        Handle<Node> clicked;
        Handle<Node> dragged;
    };

    PointerEvent MakeEvent(PointerButton button = PointerButton::Left) const;
    void Drag(PointerButton button, Vec2 delta);
    void EndGesture(PointerButton button, bool mayClick);

    SceneManager& m_scenes;
    Vec2 m_position{0, 0};
    bool m_isPresent = false;
    bool m_isTouch = false;
    /// The node under the pointer, then its ancestors.
    std::vector<Handle<Node>> m_hovered;
    std::array<Gesture, 3> m_gestures;
    Handle<Node> m_selected;
};

} // namespace Torv
