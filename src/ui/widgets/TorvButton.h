#pragma once

#include "engine/widgets/Button.h"
#include "ui/audio/AudioManager.h"

namespace Torv {

/// A button that sounds on every release it receives while it can act. It is interactable again whenever it is
/// shown, unless its owner has said that it cannot act now.
class TorvButton : public Button {
public:
    bool m_useClickSE = true;
    SEKey m_clickSEKey = SEKey::ButtonSelect;

    /// Whether the button can act now (true when built). While it cannot, it keeps the disabled look, drops its clicks
    /// and is silent, also after it is hidden and shown again.
    void SetAvailable(bool isAvailable) {
        m_isAvailable = isAvailable;
        if (IsActiveAndEnabled())
            SetInteractable(isAvailable);
    }
    bool IsAvailable() const { return m_isAvailable; }

protected:
    void OnAttach() override {
        Button::OnAttach();
        Listen(PointerEventType::Up, [this](const PointerEvent&) {
            if (auto* audio = AudioManager::TryInstance(); audio && m_useClickSE && m_isAvailable)
                audio->DontDestroyPlaySE(m_clickSEKey);
        });
    }

    void OnEnable() override {
        Button::OnEnable();
        SetInteractable(m_isAvailable);
    }

    void OnDisable() override {
        Button::OnDisable();
        SetInteractable(false);
    }

private:
    bool m_isAvailable = true;
};

} // namespace Torv
