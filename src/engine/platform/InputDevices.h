#pragma once

#include "engine/platform/SdlPointer.h"
#include "engine/scene/SceneManager.h"

namespace Torv {

/// Passes the mouse, the first finger, the keys and the pads on to the pointer router and the input actions.
class InputDevices {
public:
    explicit InputDevices(SceneManager& scenes) : m_scenes(scenes) {}

    void Handle(const SDL_Event& event, Vec2Int windowSize);

    /// In screen space. Actions hear of a press before nodes do, so what the press opens is not closed by it.
    void Press(Vec2 position, PointerButton button, bool isTouch);
    void Release(Vec2 position, PointerButton button, bool isTouch);

private:
    void HandleMouseButton(const SDL_MouseButtonEvent& event, Vec2 position);
    void HandleFinger(const SDL_TouchFingerEvent& event, Vec2 position);
    void HandleKey(const SDL_KeyboardEvent& event);
    void HandleAxis(const SDL_ControllerAxisEvent& event);
    void HandleWindow(const SDL_WindowEvent& event);

    SceneManager& m_scenes;
    std::optional<std::pair<SDL_TouchID, SDL_FingerID>> m_finger;
    std::vector<SdlPointer<SDL_GameController>> m_pads;
};

} // namespace Torv
