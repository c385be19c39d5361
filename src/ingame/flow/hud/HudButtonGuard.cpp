/*
 * Decides whether a click on a HUD button would count now, by testing what lies at the middle of
 * its node on the screen.
 */
#include "ingame/flow/hud/HudButtonGuard.h"

#include "engine/scene/SceneManager.h"

namespace Torv::App::InGame::View {

bool HudButtonGuard::CanAct() const {
    return m_button.GetNode().IsActiveInHierarchy() && IsUncovered(m_button.GetNode()) &&
           (!m_isAccepted || m_isAccepted());
}

bool IsUncovered(const Node& node) {
    const Node* hit = SceneManager::Instance().HitTest(node.LocalToScreen(node.LocalRect().Center()));
    // Hitting nothing counts as covered; hitting a child, such as the button's label, counts as
    // the button.
    return hit && hit->IsWithin(node);
}

} // namespace Torv::App::InGame::View
