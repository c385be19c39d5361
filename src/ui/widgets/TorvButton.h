#pragma once

#include "engine/widgets/Button.h"
#include "ui/audio/AudioManager.h"

namespace Torv {

/// A button that sounds on every release it receives. It is interactable again whenever it is shown.
class TorvButton : public Button {
public:
    bool m_useClickSE = true;
    SEKey m_clickSEKey = SEKey::ButtonSelect;

protected:
    void OnAttach() override {
        Button::OnAttach();
        Listen(PointerEventType::Up, [this](const PointerEvent&) {
            if (auto* audio = AudioManager::TryInstance(); audio && m_useClickSE)
                audio->DontDestroyPlaySE(m_clickSEKey);
        });
    }

    void OnEnable() override {
        Button::OnEnable();
        SetInteractable(true);
    }

    void OnDisable() override {
        Button::OnDisable();
        SetInteractable(false);
    }
};

} // namespace Torv
