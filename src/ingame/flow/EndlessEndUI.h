#pragma once

#include "engine/scene/Component.h"

namespace Torv {
class Button;
}

namespace Torv::App::InGame::View {

/// The toggle with which the player of an endless stage asks to end the run at the next clear. Shown only in stages
/// beyond the level's last; it starts off with every load of the scene.
class EndlessEndUI : public Component {
public:
    /// Shows or hides the toggle; its state stays.
    void SetActive(bool isActive);
    bool IsOn() const { return m_isActive; }
    /// Flips the toggle and the run's request to end.
    void OnClickButton();

protected:
    void OnAttach() override;
    void Start() override;

private:
    Button* m_button = nullptr;
    Node* m_selectObject = nullptr;
    Node* m_root = nullptr;
    bool m_isActive = false;
};

} // namespace Torv::App::InGame::View
