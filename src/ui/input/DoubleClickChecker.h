#pragma once

#include "engine/scene/Node.h"

namespace Torv {

/// The tap-twice gate: while a screen asks for confirmation and the player's option is on, the first tap on an element
/// focuses it and the second confirms it. The count of asking screens and the focus end with the scene.
class DoubleClickChecker {
public:
    /// The player's option.
    static inline bool m_enabled = false;

    static void EnableDoubleClick();
    static void DisableDoubleClick();

    /// Records the focus at once, and selects the element's control if it has one. Null only clears the focus.
    static void SetSelectObject(Node* element);
    /// Records the focus a frame later, so the tap that focuses is never also the confirmation. The scene owns the
    /// wait.
    static void SetSelectObjectAsync(Node* element);

    static bool NeedDoubleClick();
    /// Whether a tap on the target confirms it.
    static bool IsDoubleClick(const Node& targetObject);
    /// Whether a tap on the target has to focus it.
    static bool IsNotFocus(const Node& targetObject);
};

} // namespace Torv
