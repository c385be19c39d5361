#pragma once

#include "engine/runtime/Geometry.h"
#include "engine/runtime/Stream.h"

#include <list>
#include <map>
#include <string>

namespace Torv {

/// Controls are named "Key/" plus the key's name ("Key/Space", "Key/Return", "Key/Left"), "Pad/" plus a button or an
/// axis ("Pad/a", "Pad/dpup", "Pad/leftx"; up is positive), or one of these.
namespace Controls {
/// The left mouse button, or a finger.
inline constexpr const char* k_pointer = "Pointer/Press";
inline constexpr const char* k_anyKey = "Key/Any";
} // namespace Controls

struct InputContext {
    Vec2 value{0, 0};

    /// As a `Vec2`, as a `float` (its x) or as a `bool` (whether it is not zero).
    template <class T>
    T ReadValue() const {
        if constexpr (std::is_same_v<T, Vec2>)
            return value;
        else if constexpr (std::is_same_v<T, bool>)
            return value != Vec2{0, 0};
        else
            return value.x;
    }
};

/// Something the player can do. Its value is the sum of its controls, held between -1 and 1 on each axis.
class InputAction {
public:
    explicit InputAction(std::string name) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }
    /// `direction` is what the fully pressed control adds to the value.
    InputAction& Bind(std::string control, Vec2 direction = {1, 0});

    /// When the value leaves zero.
    Stream<InputContext> OnStarted() const { return m_started; }
    /// After the start, and at every further change that does not reach zero.
    Stream<InputContext> OnPerformed() const { return m_performed; }
    /// When the value is back at zero, or the map is disabled before that.
    Stream<InputContext> OnCanceled() const { return m_canceled; }

    template <class T>
    T ReadValue() const {
        return InputContext{m_value}.ReadValue<T>();
    }

private:
    friend class InputActionMap;

    struct Binding {
        std::string control;
        Vec2 direction;
        float amount = 0;
    };

    void SetControl(const std::string& control, float amount);
    void Reset();
    void Publish();

    std::string m_name;
    std::vector<Binding> m_bindings;
    Vec2 m_value{0, 0};
    Subject<InputContext> m_started;
    Subject<InputContext> m_performed;
    Subject<InputContext> m_canceled;
};

/// Actions that are switched on and off together.
class InputActionMap {
public:
    explicit InputActionMap(std::string name) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }
    InputAction& AddAction(std::string name) { return m_actions.emplace_back(std::move(name)); }
    InputAction* FindAction(std::string_view name);

    bool IsEnabled() const { return m_isEnabled; }
    void Enable() { m_isEnabled = true; }
    void Disable();

private:
    friend class PlayerInput;

    void SetControl(const std::string& control, float amount);

    std::string m_name;
    std::list<InputAction> m_actions;
    bool m_isEnabled = false;
};

/// The action maps, of which one is current. Maps and actions live as long as this does.
class PlayerInput {
public:
    /// The first map added becomes the current one.
    InputActionMap& AddActionMap(std::string name);
    InputActionMap* FindActionMap(std::string_view name);
    InputActionMap* CurrentActionMap() const { return m_current; }
    /// An unknown name is logged as an error and changes nothing.
    void SwitchCurrentActionMap(std::string_view name);

    bool IsInputActive() const { return m_isActive; }
    void ActivateInput();
    void DeactivateInput();

    /// Reports a device's control: 0 or 1 for a button, -1 to 1 for an axis.
    void SetControl(const std::string& control, float amount);
    /// Lets go of everything, as when the window loses the focus.
    void ReleaseAll();

private:
    void Dispatch(const std::string& control, float amount);

    std::list<InputActionMap> m_maps;
    InputActionMap* m_current = nullptr;
    std::map<std::string, float> m_held;
    bool m_isActive = true;
};

} // namespace Torv
