/*
 * Looks up a fixed set of actions by name once, when the group is built, and keeps the pointers.
 * An action added to the map afterwards does not appear in an existing group.
 */
#pragma once

#include "engine/scene/PlayerInput.h"

namespace Torv::Core {

/// The standard navigation actions of one map. An action that the map lacks is null.
class InputActionGroup {
    // Has to stay above the pointers: members are initialized in the order of declaration, and
    // each initializer below reads this reference.
    InputActionMap& m_map;

public:
    explicit InputActionGroup(InputActionMap& inputActions) : m_map(inputActions) {}

    // The pointer cannot be reseated, but the action behind it stays mutable. The group does not
    // own it.
    InputAction* const Select = m_map.FindAction("Select");
    InputAction* const SelectHorizontal = m_map.FindAction("SelectHorizontal");
    InputAction* const SelectVertical = m_map.FindAction("SelectVertical");
    InputAction* const Submit = m_map.FindAction("Submit");
    InputAction* const Cancel = m_map.FindAction("Cancel");
    InputAction* const West = m_map.FindAction("West");
    InputAction* const North = m_map.FindAction("North");
    InputAction* const LeftShoulder = m_map.FindAction("LeftShoulder");
    InputAction* const RightShoulder = m_map.FindAction("RightShoulder");
    InputAction* const LeftTrigger = m_map.FindAction("LeftTrigger");
    InputAction* const RightTrigger = m_map.FindAction("RightTrigger");
    InputAction* const Start = m_map.FindAction("Start");
    InputAction* const Back = m_map.FindAction("Back");
    InputAction* const ScrollHorizontal = m_map.FindAction("ScrollHorizontal");
    InputAction* const ScrollVertical = m_map.FindAction("ScrollVertical");
};

} // namespace Torv::Core
