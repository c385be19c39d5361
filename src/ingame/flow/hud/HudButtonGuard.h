#pragma once

#include "ui/widgets/TorvButton.h"

namespace Torv::App::InGame::View {

/// Keeps a HUD button looking as a click on it would be answered now. While something over it takes the click (a
/// draw, the shop, a message, a window, the tutorial's screen) or its owner would refuse the click, the button looks
/// disabled, is silent and lights up on no hover; once both let it act, it looks live again. A click that reaches
/// the button still goes to its owner, who answers or refuses it as ever.
class HudButtonGuard : public Component {
public:
    /// `isAccepted` is the owner's own answer; none for a button that acts whenever a click reaches it.
    HudButtonGuard(TorvButton& button, std::function<bool()> isAccepted = {})
        : m_button(button), m_isAccepted(std::move(isAccepted)) {}

    /// Whether a click on the button would reach it and be acted on now.
    bool CanAct() const;

protected:
    void Awake() override { Refresh(); }
    /// After the frame's tasks and tweens, so that the look drawn is the frame's own.
    void LateUpdate() override { Refresh(); }

private:
    void Refresh() { m_button.SetAvailable(CanAct()); }

    TorvButton& m_button;
    std::function<bool()> m_isAccepted;
};

/// Whether a tap on the middle of the node reaches the node or a part of it, rather than whatever lies over it.
bool IsUncovered(const Node& node);

} // namespace Torv::App::InGame::View
