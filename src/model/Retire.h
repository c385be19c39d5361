#pragma once

#include "engine/runtime/Runtime.h"

namespace Torv::App::InGame::Model {

/// Takes an entity out of the run: its handles read null at once, and it is freed at the frame's end, so that a
/// handler that is still running may finish. Does nothing for null.
template <class Pointer>
void Retire(Pointer entity) {
    if (!entity)
        return;
    entity->MarkDestroyed();
    DestroyLater(std::move(entity));
}

} // namespace Torv::App::InGame::Model
