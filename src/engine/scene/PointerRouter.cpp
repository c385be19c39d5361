/*
 * Derives node events from the position and buttons of one pointer. `Refresh` hit-tests and
 * compares the hovered chain with the previous one; `Move` builds on it and adds movement and
 * dragging, while `Press` and `Release` open and close one gesture per button. Nodes are
 * remembered as handles, and `Send` skips an empty one, because a listener can change the
 * hierarchy, the selection or a gesture between two events.
 */
#include "engine/scene/PointerRouter.h"

#include "engine/scene/SceneManager.h"

#include <glm/geometric.hpp>

namespace Torv {
namespace {

using enum PointerEventType;

constexpr PointerButton k_buttons[] = {PointerButton::Left, PointerButton::Right, PointerButton::Middle};

// Starts at the node itself and climbs until one listens for at least one of the types. Gives null
// when none does or when there was no node.
Node* NearestListener(Node* node, std::initializer_list<PointerEventType> types) {
    while (node && std::ranges::none_of(types, [node](PointerEventType type) { return node->ListensFor(type); }))
        node = node->Parent();
    return node;
}

void Send(const Handle<Node>& node, PointerEventType type, const PointerEvent& event) {
    if (node)
        node->Send(type, event);
}

} // namespace

void PointerRouter::Move(Vec2 position, bool isTouch) {
    // A pointer that was absent has no earlier place to measure from, so its first move counts as
    // movement but has a zero delta.
    const Vec2 delta = m_isPresent ? position - m_position : Vec2{0, 0};
    const bool hasMoved = !m_isPresent || position != m_position;
    m_position = position;
    m_isPresent = true;
    m_isTouch = isTouch;
    Refresh();
    if (!hasMoved)
        return;

    PointerEvent event = MakeEvent();
    event.delta = delta;
    // A listener may cause a refresh that replaces `m_hovered`, so the loop walks a copy.
    for (const auto& node : std::vector(m_hovered))
        Send(node, PointerEventType::Move, event);
    Drag(PointerButton::Left, delta);
}

void PointerRouter::Press(Vec2 position, PointerButton button, bool isTouch) {
    // A press still open on this button ends first, without a click. Done after the move, it could
    // be dragged to the new position.
    EndGesture(button, false);
    Move(position, isTouch);
    Node* hit = Hovered();
    Gesture& gesture = m_gestures[static_cast<std::size_t>(button)];
    // The targets are fixed here, from what lies under the pointer now, and stay the same wherever
    // it goes later.
    gesture = {.isDown = true,
               .start = position,
               .pressed = NearestListener(hit, {Down, Up}),
               .clicked = NearestListener(hit, {Click}),
               .dragged = NearestListener(hit, {BeginDrag, PointerEventType::Drag, EndDrag})};
    if (button == PointerButton::Left)
        Select(NearestListener(hit, {PointerEventType::Select}));
    // A listener of the selection may have cancelled the gesture; `pressed` is then empty and
    // nothing is sent.
    Send(gesture.pressed, Down, MakeEvent(button));
}

void PointerRouter::Release(Vec2 position, PointerButton button, bool isTouch) {
    // Moving first gives a drag its last step and lets the click test see what is under the point
    // of release.
    Move(position, isTouch);
    EndGesture(button, true);
    if (isTouch)
        Leave();
}

void PointerRouter::Scroll(Vec2 notches) {
    PointerEvent event = MakeEvent();
    event.scroll = notches;
    Send(NearestListener(event.hit, {PointerEventType::Scroll}), PointerEventType::Scroll, event);
}

void PointerRouter::Leave() {
    m_isPresent = false;
    Refresh();
}

void PointerRouter::Cancel() {
    for (const PointerButton button : k_buttons)
        EndGesture(button, false);
    if (m_isTouch)
        Leave();
}

void PointerRouter::Refresh() {
    std::vector<Handle<Node>> current;
    for (Node* node = m_isPresent ? m_scenes.HitTest(m_position) : nullptr; node; node = node->Parent())
        current.emplace_back(node);
    // Stored before the events, so a nested refresh compares with the new chain. Going from one
    // button to its sibling sends an exit and an enter to the two, but nothing to the panel they
    // share, which is in both chains.
    const auto previous = std::exchange(m_hovered, current);
    const PointerEvent event = MakeEvent();
    for (const auto& node : previous)
        if (std::ranges::find(current, node) == current.end())
            Send(node, Exit, event);
    for (const auto& node : current)
        if (std::ranges::find(previous, node) == previous.end())
            Send(node, Enter, event);
}

bool PointerRouter::IsPressed(PointerButton button) const {
    return m_gestures[static_cast<std::size_t>(button)].isDown;
}

Node* PointerRouter::Hovered() const {
    return m_hovered.empty() ? nullptr : m_hovered.front().Get();
}

void PointerRouter::Select(Node* node) {
    if (node == Selected())
        return;
    Send(std::exchange(m_selected, node), Deselect, MakeEvent());
    // A listener of `Deselect` may have selected something else, and that inner call has then sent
    // its own event.
    if (node == Selected())
        Send(node, PointerEventType::Select, MakeEvent());
}

void PointerRouter::Submit() {
    // A selected node that is hidden keeps the selection but gets no submit.
    if (m_selected && m_selected->IsActiveInHierarchy())
        m_selected->Send(PointerEventType::Submit, MakeEvent());
}

PointerEvent PointerRouter::MakeEvent(PointerButton button) const {
    return {.button = button,
            .position = m_position,
            .pressPosition = m_gestures[static_cast<std::size_t>(button)].start,
            .isTouch = m_isTouch,
            .hit = Hovered()};
}

void PointerRouter::Drag(PointerButton button, Vec2 delta) {
    Gesture& gesture = m_gestures[static_cast<std::size_t>(button)];
    if (!gesture.isDown || !gesture.dragged)
        return;
    PointerEvent event = MakeEvent(button);
    event.delta = delta;
    if (!gesture.isDragging) {
        // With a threshold of 14, a press at (100, 100) that moves to (110, 109) has gone about
        // 13.5 and is no drag yet; at (110, 110) it has gone 14.1 and becomes one.
        if (glm::distance(m_position, gesture.start) < k_dragThreshold)
            return;
        gesture.isDragging = true;
        if (gesture.clicked != gesture.dragged)
            gesture.clicked = {};
        // The pressed node loses the pointer to the dragged one and gets its `Up` now. Emptying
        // the handle keeps `EndGesture` from sending a second.
        if (gesture.pressed != gesture.dragged)
            Send(std::exchange(gesture.pressed, {}), Up, event);
        Send(gesture.dragged, BeginDrag, event);
    }
    Send(gesture.dragged, PointerEventType::Drag, event);
}

void PointerRouter::EndGesture(PointerButton button, bool mayClick) {
    // Made before the gesture is taken out, because it reads the start position from there.
    const PointerEvent event = MakeEvent(button);
    // Taken out before the events, so listeners see the button as released and a nested `Cancel`
    // has nothing left to end.
    const Gesture gesture = std::exchange(m_gestures[static_cast<std::size_t>(button)], {});
    Send(gesture.pressed, Up, event);
    // A click needs the same nearest click listener at press and release; which child of it was
    // hit does not matter.
    if (mayClick && gesture.clicked.Get() == NearestListener(event.hit, {Click}))
        Send(gesture.clicked, Click, event);
    if (gesture.isDragging)
        Send(gesture.dragged, EndDrag, event);
}

} // namespace Torv
