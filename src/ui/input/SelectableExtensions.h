#pragma once

#include "engine/widgets/Selectable.h"

namespace Torv::Core {
inline namespace SelectableExtensions {

Selectable& SetSelectOnUp(Selectable& selectable, Selectable* up);
Selectable& SetSelectOnDown(Selectable& selectable, Selectable* down);
Selectable& SetSelectOnLeft(Selectable& selectable, Selectable* left);
Selectable& SetSelectOnRight(Selectable& selectable, Selectable* right);

// Asking for any of these streams makes the node catch the pointer. They end with the node.

/// Every click, of any pointer button, whether or not a control on the node is interactable.
Stream<PointerEvent> OnLeftClickAsObservable(Node& node);
inline Stream<PointerEvent> OnLeftClickAsObservable(const Component& element) {
    return OnLeftClickAsObservable(element.GetNode());
}

/// Every press of the right button; for a control, only while it is interactable.
Stream<PointerEvent> OnRightClickAsObservable(Node& node);
Stream<PointerEvent> OnRightClickAsObservable(Selectable& control);

/// Clicks if the tap-twice option is on when the stream is built, else the pointer's entering.
Stream<PointerEvent> OnEnterOrClickAsObservable(Node& node);

} // namespace SelectableExtensions
} // namespace Torv::Core
