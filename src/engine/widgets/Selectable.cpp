/*
 * Turns a node's pointer events into hover and press flags, and those into one published
 * ControlState. Each change of a flag or of interactability ends in UpdateState, and activation is
 * decided apart from that state.
 */
#include "engine/widgets/Selectable.h"

#include "engine/scene/SceneManager.h"

namespace Torv {

void Selectable::SetInteractable(bool interactable) {
    m_isInteractable = interactable;
    UpdateState();
}

void Selectable::Select() {
    SceneManager::Instance().Pointer().Select(&GetNode());
}

void Selectable::Listen(PointerEventType type, std::function<void(const PointerEvent&)> listener) {
    GetNode().OnPointer(type).Subscribe(std::move(listener)).AddTo(Life());
}

void Selectable::OnAttach() {
    using enum PointerEventType;
    GetNode().SetHitArea(true);
    for (const PointerEventType type : {Enter, Exit}) {
        Listen(type, [this, type](const PointerEvent&) {
            m_isHovered = type == Enter;
            UpdateState();
        });
    }
    for (const PointerEventType type : {Down, Up}) {
        Listen(type, [this, type](const PointerEvent& event) {
            if (event.button == PointerButton::Left)
                m_isPressed = type == Down;
            UpdateState();
        });
    }
    for (const PointerEventType type : {Click, Submit}) {
        Listen(type, [this](const PointerEvent& event) {
            // The node still receives events while not interactable, so usability is tested when
            // the click or submit arrives.
            if (event.button == PointerButton::Left && IsUsable())
                OnActivate();
        });
    }
    // Listening is what lets a press select the node.
    Listen(PointerEventType::Select, [](const PointerEvent&) {});
}

void Selectable::OnDisable() {
    m_isHovered = m_isPressed = false;
    UpdateState();
}

void Selectable::UpdateState() {
    using enum ControlState;
    // Disabled outranks the pointer, and a press shows only under it: dragging off a held control
    // gives Normal, and coming back gives Pressed again.
    m_state.SetValue(!m_isInteractable ? Disabled : !m_isHovered ? Normal : m_isPressed ? Pressed : Hovered);
}

} // namespace Torv
