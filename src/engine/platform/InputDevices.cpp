/*
 * Turns SDL events into pointer calls in screen space and into named control values for the input
 * actions. The left mouse button and the tracked finger feed both, through the same press and
 * release that the engine uses to inject input. One finger is tracked at a time, and until it
 * lifts the mouse's moves and buttons are ignored. Losing the focus ends whatever is held.
 */
#include "engine/platform/InputDevices.h"

#include "engine/platform/Viewport.h"

namespace Torv {
namespace {

/// A resting stick is never exactly at zero.
constexpr float k_deadZone = 0.25f;

std::string PadControl(const char* name) {
    return std::string("Pad/") + (name ? name : "");
}

} // namespace

void InputDevices::Handle(const SDL_Event& event, Vec2Int windowSize) {
    const Viewport viewport(windowSize);
    switch (event.type) {
    case SDL_MOUSEMOTION:
        // SDL can report a touch as mouse motion too; the pointer then follows the finger alone.
        if (!m_finger)
            m_scenes.Pointer().Move(viewport.PixelToScreen(Vec2(event.motion.x, event.motion.y)));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        HandleMouseButton(event.button, viewport.PixelToScreen(Vec2(event.button.x, event.button.y)));
        break;
    case SDL_MOUSEWHEEL:
        m_scenes.Pointer().Scroll({event.wheel.preciseX, event.wheel.preciseY});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // SDL gives finger positions as fractions of the window, so they are scaled to pixels
        // first: 0.5 across a window 1280 wide is 640.
        HandleFinger(event.tfinger,
                     viewport.PixelToScreen(Vec2(event.tfinger.x, event.tfinger.y) * Vec2(windowSize.x, windowSize.y)));
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(event.key);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        m_scenes.Input().SetControl(PadControl(SDL_GameControllerGetStringForButton(
                                        static_cast<SDL_GameControllerButton>(event.cbutton.button))),
                                    event.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    case SDL_CONTROLLERAXISMOTION:
        HandleAxis(event.caxis);
        break;
    case SDL_CONTROLLERDEVICEADDED:
        // SDL sends button and axis events only for pads that are open, so the handle is kept.
        // Here `which` is a device index, but on removal it is an instance id.
        m_pads.emplace_back(SDL_GameControllerOpen(event.cdevice.which));
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        // Finds the lost pad by asking which are still attached, and drops those that failed to
        // open as well.
        std::erase_if(m_pads, [](const auto& pad) { return !pad || !SDL_GameControllerGetAttached(pad.get()); });
        break;
    case SDL_WINDOWEVENT:
        HandleWindow(event.window);
        break;
    }
}

void InputDevices::Press(Vec2 position, PointerButton button, bool isTouch) {
    if (button == PointerButton::Left)
        m_scenes.Input().SetControl(Controls::k_pointer, 1);
    m_scenes.Pointer().Press(position, button, isTouch);
}

void InputDevices::Release(Vec2 position, PointerButton button, bool isTouch) {
    if (button == PointerButton::Left)
        m_scenes.Input().SetControl(Controls::k_pointer, 0);
    m_scenes.Pointer().Release(position, button, isTouch);
}

void InputDevices::HandleMouseButton(const SDL_MouseButtonEvent& event, Vec2 position) {
    // SDL numbers left, middle and right 1, 2 and 3, so the side buttons stop here and what is
    // neither left nor right below is the middle.
    if (m_finger || event.button > SDL_BUTTON_RIGHT)
        return;
    const PointerButton button = event.button == SDL_BUTTON_LEFT    ? PointerButton::Left
                                 : event.button == SDL_BUTTON_RIGHT ? PointerButton::Right
                                                                    : PointerButton::Middle;
    if (event.type == SDL_MOUSEBUTTONDOWN)
        Press(position, button, false);
    else
        Release(position, button, false);
}

void InputDevices::HandleFinger(const SDL_TouchFingerEvent& event, Vec2 position) {
    const std::pair finger(event.touchId, event.fingerId);
    // Further fingers are ignored until the first lifts: their motion and release do not match the
    // stored pair of touch device and finger.
    if (event.type == SDL_FINGERDOWN && !m_finger) {
        m_finger = finger;
        Press(position, PointerButton::Left, true);
    } else if (event.type == SDL_FINGERMOTION && m_finger == finger) {
        m_scenes.Pointer().Move(position, true);
    } else if (event.type == SDL_FINGERUP && m_finger == finger) {
        m_finger.reset();
        Release(position, PointerButton::Left, true);
    }
}

void InputDevices::HandleKey(const SDL_KeyboardEvent& event) {
    // A held key repeats its down event; only the first one counts. Scancodes name the key's place
    // on the keyboard, whatever the layout.
    if (!event.repeat)
        m_scenes.Input().SetControl(std::string("Key/") + SDL_GetScancodeName(event.keysym.scancode),
                                    event.type == SDL_KEYDOWN);
}

void InputDevices::HandleAxis(const SDL_ControllerAxisEvent& event) {
    const auto axis = static_cast<SDL_GameControllerAxis>(event.axis);
    const bool isVertical = axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY;
    // SDL's vertical axes grow downwards, so they are negated to make up positive. A value of
    // 16384 gives 0.5, while 3000 gives 0.09, which falls in the dead zone and becomes 0. Beyond
    // the zone nothing is rescaled, so the amount jumps from 0 to about 0.25.
    const float amount = static_cast<float>(isVertical ? -event.value : event.value) / SDL_JOYSTICK_AXIS_MAX;
    m_scenes.Input().SetControl(PadControl(SDL_GameControllerGetStringForAxis(axis)),
                                std::abs(amount) < k_deadZone ? 0 : amount);
}

void InputDevices::HandleWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_LEAVE) {
        m_scenes.Pointer().Leave();
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The finger and the keys may be lifted while another window has the focus, and those
        // events may not arrive here. Without this, a forgotten finger would go on blocking the
        // mouse and other touches.
        m_finger.reset();
        m_scenes.Pointer().Cancel();
        m_scenes.Input().ReleaseAll();
    }
}

} // namespace Torv
