#pragma once

#include "engine/scene/Node.h"

namespace Torv {

enum class ControlState { Normal, Hovered, Pressed, Disabled };

/// The base of the controls. Its node catches the pointer, also while it is not interactable. It has no looks of its
/// own: whoever builds it follows `OnStateChanged`. A subclass that overrides a hook calls the base's.
class Selectable : public Component {
public:
    /// The neighbours that keys and pads move the selection to.
    struct Navigation {
        Handle<Selectable> up, down, left, right;
    };
    Navigation navigation;

    bool IsInteractable() const { return m_isInteractable; }
    void SetInteractable(bool interactable);

    ControlState State() const { return m_state.Value(); }
    /// Gives each new listener the current state at once.
    Stream<ControlState> OnStateChanged() const { return m_state; }

    /// Makes the node the selected one.
    void Select();

protected:
    void OnAttach() override;
    void OnDisable() override;

    /// A left click or a submit, while the control is usable.
    virtual void OnActivate() {}

    bool IsUsable() const { return m_isInteractable && IsActiveAndEnabled(); }
    /// Listens on the node for as long as the control lives.
    void Listen(PointerEventType type, std::function<void(const PointerEvent&)> listener);

private:
    void UpdateState();

    ReactiveProperty<ControlState> m_state;
    bool m_isInteractable = true;
    bool m_isHovered = false;
    bool m_isPressed = false;
};

} // namespace Torv
