#include "LiveHudControls.h"

#include "NodePath.h"

#include "engine/widgets/Selectable.h"
#include "ingame/InGameLayout.h"

namespace Torv {
namespace {

/// The layer that the node is drawn in: its own, or the nearest one above it.
int LayerOf(const Node& node) {
    for (const Node* at = &node; at; at = at->Parent())
        if (const auto order = at->SortOrder())
            return *order;
    return 0;
}

} // namespace

std::vector<std::string> FindLiveCoveredHudControls(const SceneManager& scenes) {
    std::vector<std::string> problems;
    for (const Selectable* control : scenes.Root().GetAllInChildren<Selectable>()) {
        const Node& node = control->GetNode();
        // A hover area, which has no button's face, has no live look to give away.
        if (!node.IsActiveInHierarchy() || LayerOf(node) != App::InGame::Layout::k_hudLayer || !node.Find("Face") ||
            control->State() == ControlState::Disabled)
            continue;
        const Node* hit = scenes.HitTest(node.LocalToScreen(node.LocalRect().Center()));
        if (!hit || !hit->IsWithin(node))
            problems.push_back(
                fmt::format("{} looks live under {}", PathOf(node), hit ? PathOf(*hit) : std::string("nothing")));
    }
    return problems;
}

} // namespace Torv
