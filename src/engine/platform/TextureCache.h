#pragma once

#include "engine/platform/SdlPointer.h"
#include "engine/runtime/Geometry.h"
#include "engine/scene/Texture.h"

#include <map>
#include <unordered_map>

namespace Torv {

/// The renderer's copies of textures. A picture shown much smaller than it is gets a reduced copy, because a
/// bilinear filter alone would skip pixels.
///
/// Only what was drawn lately keeps its copies: the catalogue keeps every picture it ever loaded, and a copy of each,
/// at each size it was once shown, would grow with every new thing the player sees.
class TextureCache {
public:
    /// Copies not used in this many pictures are dropped: about ten seconds of a moving screen.
    static constexpr std::uint64_t k_idlePictures = 600;

    explicit TextureCache(SDL_Renderer& renderer) : m_renderer(renderer) {}

    /// The copy in which one pixel stands for `reduction` of the texture's. Null if it cannot be made.
    SDL_Texture* Get(const std::shared_ptr<Texture>& texture, Vec2Int reduction);
    /// Ends a picture: drops the copies of textures that have died, and those not used in `k_idlePictures`.
    void Prune();
    void Clear() { m_entries.clear(); }

    /// The copies held, and their pixels in bytes.
    std::size_t CopyCount() const;
    std::size_t Bytes() const;

private:
    struct Copy {
        SdlPointer<SDL_Texture> texture;
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
    };
    struct Entry {
        std::weak_ptr<Texture> source;
        std::map<Vec2Int, Copy> copies;
    };

    SdlPointer<SDL_Texture> Create(const Bitmap& bitmap);

    SDL_Renderer& m_renderer;
    std::unordered_map<std::uint64_t, Entry> m_entries;
    std::uint64_t m_picture = 0;
};

} // namespace Torv
