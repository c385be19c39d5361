#pragma once

#include "engine/runtime/Task.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/SpriteRenderer.h"

/// Assets come from a cache, so these tasks are complete when they return. None of them fails.
namespace Torv::Core {

namespace AssetLoadUtility {

/// The new instance, under `parent` or at the scene's root; null when nothing was made.
Task<Node*> SafeInstantiateAsync(std::string address, Node* parent = nullptr);

} // namespace AssetLoadUtility

inline namespace ImageExtensions {

/// An empty address warns and leaves the picture as it was; a missing picture shows the placeholder.
Task<> LoadSpriteTask(Image& image, const std::string& address);

} // namespace ImageExtensions

inline namespace SpriteRendererExtensions {

Task<> LoadSpriteTask(SpriteRenderer& sprite, const std::string& address);

} // namespace SpriteRendererExtensions

} // namespace Torv::Core
