#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace Torv {

/// A node's names from its root down, joined by "/", as the gallery's reports name a node.
inline std::string PathOf(const Node& node) {
    return node.Parent() ? PathOf(*node.Parent()) + "/" + node.Name() : node.Name();
}

} // namespace Torv
