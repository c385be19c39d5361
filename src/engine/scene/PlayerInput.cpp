/*
 * Turns the amounts reported for controls into action values and events. `PlayerInput` remembers
 * what is held and dispatches each report to the enabled maps, which hand it to their actions. An
 * action stores the amount in its matching bindings, and `Publish` adds them up and fires events
 * when the sum has changed. Listeners run in the middle of this and may switch maps, so state is
 * stored before events go out.
 */
#include "engine/scene/PlayerInput.h"

#include <algorithm>

namespace Torv {
namespace {

template <class T>
T* FindByName(std::list<T>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &T::Name);
    return found == list.end() ? nullptr : &*found;
}

bool IsKey(const std::string& control) {
    return control.starts_with("Key/");
}

} // namespace

InputAction& InputAction::Bind(std::string control, Vec2 direction) {
    m_bindings.push_back({std::move(control), direction});
    return *this;
}

void InputAction::SetControl(const std::string& control, float amount) {
    for (Binding& binding : m_bindings)
        if (binding.control == control)
            binding.amount = amount;
    Publish();
}

void InputAction::Reset() {
    for (Binding& binding : m_bindings)
        binding.amount = 0;
    Publish();
}

void InputAction::Publish() {
    constexpr Vec2 k_zero{0, 0};
    Vec2 sum = k_zero;
    for (const Binding& binding : m_bindings)
        sum += binding.direction * binding.amount;
    // Two held keys that both add 1 give 2, clamped to 1, so letting go of one changes nothing and
    // fires nothing. Opposite keys add up to zero, which counts as a cancel.
    const Vec2 value{std::clamp(sum.x, -1.0f, 1.0f), std::clamp(sum.y, -1.0f, 1.0f)};
    // Stored before any event, so listeners read the new value and a nested call compares with it.
    const Vec2 previous = std::exchange(m_value, value);
    if (value == previous)
        return;
    if (value == k_zero) {
        m_canceled.OnNext({value});
        return;
    }
    if (previous == k_zero)
        m_started.OnNext({value});
    // A listener of the start may have disabled the map.
    if (m_value == value)
        m_performed.OnNext({value});
}

InputAction* InputActionMap::FindAction(std::string_view name) {
    return FindByName(m_actions, name);
}

void InputActionMap::Disable() {
    // Cleared before the resets, whose cancel events may run listeners; a `SetControl` loop still
    // under way then skips the remaining actions.
    m_isEnabled = false;
    for (InputAction& action : m_actions)
        action.Reset();
}

void InputActionMap::SetControl(const std::string& control, float amount) {
    for (InputAction& action : m_actions)
        if (m_isEnabled)
            action.SetControl(control, amount);
}

InputActionMap& PlayerInput::AddActionMap(std::string name) {
    InputActionMap& map = m_maps.emplace_back(std::move(name));
    // The name is read back from the map because the parameter has been moved from.
    if (!m_current)
        SwitchCurrentActionMap(map.Name());
    return map;
}

InputActionMap* PlayerInput::FindActionMap(std::string_view name) {
    return FindByName(m_maps, name);
}

void PlayerInput::SwitchCurrentActionMap(std::string_view name) {
    InputActionMap* map = FindActionMap(name);
    if (!map) {
        Log::Error("There is no action map \"{}\"", name);
        return;
    }
    // The new map is current before the old one fires its cancels. Switching to the map that is
    // already current disables and enables it again, which cancels its running actions.
    if (InputActionMap* previous = std::exchange(m_current, map))
        previous->Disable();
    if (m_isActive)
        m_current->Enable();
}

void PlayerInput::ActivateInput() {
    m_isActive = true;
    if (m_current)
        m_current->Enable();
}

void PlayerInput::DeactivateInput() {
    m_isActive = false;
    if (m_current)
        m_current->Disable();
}

void PlayerInput::SetControl(const std::string& control, float amount) {
    if (amount == 0)
        m_held.erase(control);
    else
        m_held[control] = amount;
    Dispatch(control, amount);
    // This amount is 1 while at least one key is held. A second key sends 1 again, which leaves
    // the actions' values as they were, and only the release of the last key sends 0.
    if (IsKey(control))
        Dispatch(Controls::k_anyKey, std::ranges::any_of(m_held, [](const auto& held) { return IsKey(held.first); }));
}

void PlayerInput::ReleaseAll() {
    // Walks a copy, since each call erases its entry from `m_held`.
    for (const auto& [control, amount] : std::map(m_held))
        SetControl(control, 0);
}

void PlayerInput::Dispatch(const std::string& control, float amount) {
    // A map that this very press switches on must not see it.
    std::vector<InputActionMap*> listening;
    for (InputActionMap& map : m_maps)
        if (m_isActive && map.IsEnabled())
            listening.push_back(&map);
    for (InputActionMap* map : listening)
        map->SetControl(control, amount);
}

} // namespace Torv
