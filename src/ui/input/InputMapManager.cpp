/*
 * Defines the in-game action map and switches or disables input on the PlayerInput that the scene
 * manager holds. Each scope changes the input in its constructor and stores a guard that undoes
 * the change when the scope ends. Nested switch scopes have to end in reverse order, because each
 * one restores the map that it found.
 */
#include "ui/input/InputMapManager.h"

#include "engine/scene/SceneManager.h"

namespace Torv::Core {
namespace {

InputActionMap* CurrentMap() {
    auto* manager = InputMapManager::Instance();
    return manager ? manager->CachedPlayerInput().CurrentActionMap() : nullptr;
}

/// The action is skipped when the manager has gone by then.
ScopeGuard OnExit(std::function<void(PlayerInput&)> action) {
    // The handle is taken now and tested when the guard runs, since the manager may be destroyed
    // while the scope is still alive.
    return ScopeGuard([manager = Handle(InputMapManager::Instance()), action] {
        if (manager)
            action(manager->CachedPlayerInput());
    });
}

} // namespace

void InputMapManager::OnAttach() {
    auto& map = CachedPlayerInput().AddActionMap("InGame");
    // Both actions share the same three bindings, so one press of Space matches both.
    for (const char* name : {"AnyTap", "NextDialogue"})
        map.AddAction(name).Bind(Controls::k_pointer).Bind("Key/Space").Bind("Key/Return");
}

PlayerInput& InputMapManager::CachedPlayerInput() const {
    return SceneManager::Instance().Input();
}

bool InputMapManager::TryFindActionMap(std::string_view actionMapName, InputActionMap*& actionMap) const {
    actionMap = FindActionMap(actionMapName);
    return actionMap != nullptr;
}

InputActionMap* InputMapManager::SwitchCurrentActionMap(std::string_view actionMapName) {
    CachedPlayerInput().SwitchCurrentActionMap(actionMapName);
    return CachedPlayerInput().CurrentActionMap();
}

bool InputMapManager::TrySwitchCurrentActionMap(std::string_view actionMapName, InputActionMap*& actionMap) {
    // The lookup comes first, so an unknown name leaves the current map as it is and gives null.
    actionMap = FindActionMap(actionMapName) ? SwitchCurrentActionMap(actionMapName) : nullptr;
    return actionMap != nullptr;
}

InputMapManager::SwitchActionMapScope::SwitchActionMapScope(std::string_view actionMapName) {
    if (const auto* previous = CurrentMap()) {
        // Has to be read before the switch, after which the current map is another one.
        m_prevActionMapName = previous->Name();
        m_actionMap = Instance()->SwitchCurrentActionMap(actionMapName);
        // The name is captured by value, so the guard does not depend on the scope's own members.
        m_restore = OnExit([name = m_prevActionMapName](PlayerInput& input) { input.SwitchCurrentActionMap(name); });
    }
}

InputMapManager::DeactiveCurrentInputScope::DeactiveCurrentInputScope() {
    if (auto* map = CurrentMap()) {
        map->Disable();
        // Enables the very map that was disabled, even if another one has become current in the
        // meantime.
        m_restore = OnExit([map](PlayerInput&) { map->Enable(); });
    }
}

InputMapManager::DeactiveInputScope::DeactiveInputScope() {
    if (auto* manager = Instance()) {
        manager->CachedPlayerInput().DeactivateInput();
        m_restore = OnExit([](PlayerInput& input) { input.ActivateInput(); });
    }
}

} // namespace Torv::Core
