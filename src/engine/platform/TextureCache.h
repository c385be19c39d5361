#pragma once

#include "engine/platform/SdlPointer.h"
#include "engine/runtime/Geometry.h"
#include "engine/scene/Texture.h"

#include <map>
#include <unordered_map>

namespace Torv {

/// The renderer's copies of textures. A picture shown much smaller than it is gets a reduced copy, because a
/// bilinear filter alone would skip pixels.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer& renderer) : m_renderer(renderer) {}

    /// The copy in which one pixel stands for `reduction` of the texture's. Null if it cannot be made.
    SDL_Texture* Get(const std::shared_ptr<Texture>& texture, Vec2Int reduction);
    /// Drops the copies of textures that have died.
    void Prune();
    void Clear() { m_entries.clear(); }

private:
    struct Entry {
        std::weak_ptr<Texture> source;
        std::map<Vec2Int, SdlPointer<SDL_Texture>> copies;
    };

    SdlPointer<SDL_Texture> Create(const Bitmap& bitmap);

    SDL_Renderer& m_renderer;
    std::unordered_map<std::uint64_t, Entry> m_entries;
};

} // namespace Torv
