#pragma once

#include "core/common/SingletonComponent.h"
#include "engine/scene/Component.h"
#include "engine/scene/PlayerInput.h"

namespace Torv::Core {

/// The action maps. It defines "InGame", whose "AnyTap" and "NextDialogue" are a primary press, Space or Enter.
class InputMapManager : public Component, public SingletonComponent<InputMapManager> {
public:
    PlayerInput& CachedPlayerInput() const;

    InputActionMap* FindActionMap(std::string_view actionMapName) const {
        return CachedPlayerInput().FindActionMap(actionMapName);
    }
    bool TryFindActionMap(std::string_view actionMapName, InputActionMap*& actionMap) const;
    /// Gives the map that is current afterwards.
    InputActionMap* SwitchCurrentActionMap(std::string_view actionMapName);
    bool TrySwitchCurrentActionMap(std::string_view actionMapName, InputActionMap*& actionMap);

    // The scopes do nothing while there is no manager or no current map.

    /// Makes a map current while it lives.
    class SwitchActionMapScope {
    public:
        explicit SwitchActionMapScope(std::string_view actionMapName);
        InputActionMap* ActionMap() const { return m_actionMap; }
        const std::string& PrevActionMapName() const { return m_prevActionMapName; }

    private:
        InputActionMap* m_actionMap = nullptr;
        std::string m_prevActionMapName;
        ScopeGuard m_restore;
    };

    /// Disables the current map while it lives.
    class DeactiveCurrentInputScope {
    public:
        DeactiveCurrentInputScope();

    private:
        ScopeGuard m_restore;
    };

    /// Turns all actions off while it lives.
    class DeactiveInputScope {
    public:
        DeactiveInputScope();

    private:
        ScopeGuard m_restore;
    };

protected:
    void OnAttach() override;
};

} // namespace Torv::Core
