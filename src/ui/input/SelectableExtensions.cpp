/*
 * Writes explicit navigation neighbours into controls and builds filtered pointer streams from
 * nodes. The setters return the control they were given, so calls can be chained.
 */
#include "ui/input/SelectableExtensions.h"

#include "ui/input/DoubleClickChecker.h"

namespace Torv::Core {
inline namespace SelectableExtensions {

// The link runs one way: the upper control gets no link back down. Null removes the link.
Selectable& SetSelectOnUp(Selectable& selectable, Selectable* up) {
    selectable.navigation.up = up;
    return selectable;
}

Selectable& SetSelectOnDown(Selectable& selectable, Selectable* down) {
    selectable.navigation.down = down;
    return selectable;
}

Selectable& SetSelectOnLeft(Selectable& selectable, Selectable* left) {
    selectable.navigation.left = left;
    return selectable;
}

Selectable& SetSelectOnRight(Selectable& selectable, Selectable* right) {
    selectable.navigation.right = right;
    return selectable;
}

Stream<PointerEvent> OnLeftClickAsObservable(Node& node) {
    return node.SetHitArea(true).OnPointer(PointerEventType::Click);
}

// Reacts to the press, without waiting for the release.
Stream<PointerEvent> OnRightClickAsObservable(Node& node) {
    return node.SetHitArea(true).OnPointer(PointerEventType::Down).Where([](const PointerEvent& event) {
        return event.button == PointerButton::Right;
    });
}

Stream<PointerEvent> OnRightClickAsObservable(Selectable& control) {
    // Interactability is tested at each press, so a control disabled later falls silent without a
    // new subscription.
    return OnRightClickAsObservable(control.GetNode()).Where([&control] { return control.IsInteractable(); });
}

Stream<PointerEvent> OnEnterOrClickAsObservable(Node& node) {
    // The option is read once per call; after it changes, a caller needs a new stream to follow
    // it.
    return node.SetHitArea(true).OnPointer(DoubleClickChecker::m_enabled ? PointerEventType::Click
                                                                         : PointerEventType::Enter);
}

} // namespace SelectableExtensions
} // namespace Torv::Core
