#pragma once

#include "engine/scene/Node.h"

namespace Torv::App::InGame::View {

/// Adds the templates of facilities, grounds, workers, item icons, reward flights and ranking rows to the asset
/// catalogue. Safe to call more than once.
void RegisterRewardTemplates();

/// Builds, under the in-game scene's canvas-sized root, the backdrop, the money and resource counters, the worker
/// counter and the workers' layer, the reward ranking, the item bar and the reward flights, each in its area of
/// `InGameLayout.h`. Registers the templates first.
void BuildRewardViews(Node& root);

/// The first `T` in the tree that holds `from`, hidden or not; null when there is none.
template <class T>
T* FindSceneView(const Node& from) {
    const Node* top = &from;
    while (top->Parent())
        top = top->Parent();
    return top->GetInChildren<T>();
}

} // namespace Torv::App::InGame::View
