/*
 * Makes and keeps the SDL textures that stand for the engine's textures, one for each reduction
 * asked for. `Get` first brings existing copies up to date with changed pixels, then finds the
 * wanted copy or builds it from the whole bitmap. It stamps the copy with the current picture
 * number. `Prune` advances that number and drops what has gone unused, so it has to run once after
 * the draws of each picture.
 */
#include "engine/platform/TextureCache.h"

#include "engine/runtime/Log.h"

namespace Torv {
namespace {

/// The mean of an area, with colours weighted by their alpha.
Pixel Average(const Bitmap& bitmap, int left, int top, int right, int bottom) {
    // Callers pass areas that reach over the border, so only the part inside the bitmap is
    // counted.
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, bitmap.width);
    bottom = std::min(bottom, bitmap.height);
    // The largest reduced block that the renderer asks for, 16 x 16, sums to at most 256 * 255 *
    // 255 = 16,646,400, well within range.
    unsigned red = 0, green = 0, blue = 0, alpha = 0;
    for (int y = top; y < bottom; ++y) {
        const Pixel* row = &bitmap.At(0, y);
        for (int x = left; x < right; ++x) {
            red += row[x].r * row[x].a;
            green += row[x].g * row[x].a;
            blue += row[x].b * row[x].a;
            alpha += row[x].a;
        }
    }
    if (alpha == 0)
        return {};
    // Colour is divided by the summed alpha, but alpha by the number of pixels: an opaque red
    // pixel beside a clear one gives full red at alpha 127.
    return {static_cast<Uint8>(red / alpha), static_cast<Uint8>(green / alpha), static_cast<Uint8>(blue / alpha),
            static_cast<Uint8>(alpha / ((right - left) * (bottom - top)))};
}

Bitmap Reduce(const Bitmap& source, Vec2Int by) {
    if (by == Vec2Int{1, 1})
        return source;
    // Rounds up so that no edge is lost: 5 pixels reduced by 2 make 3, the last from a single
    // column.
    Bitmap reduced((source.width + by.x - 1) / by.x, (source.height + by.y - 1) / by.y);
    for (int y = 0; y < reduced.height; ++y)
        for (int x = 0; x < reduced.width; ++x)
            reduced.At(x, y) = Average(source, x * by.x, y * by.y, (x + 1) * by.x, (y + 1) * by.y);
    return reduced;
}

/// Filtering mixes in the colour of clear pixels; lending them their neighbours' colour avoids dark fringes.
Bitmap BleedEdges(Bitmap bitmap) {
    const int width = bitmap.width;
    for (int y = 0; y < bitmap.height; ++y) {
        Pixel* row = &bitmap.At(0, y);
        const Pixel* above = y > 0 ? row - width : row;
        const Pixel* below = y + 1 < bitmap.height ? row + width : row;
        for (int x = 0; x < width; ++x) {
            const int left = x > 0 ? x - 1 : x;
            const int right = x + 1 < width ? x + 1 : x;
            // Working in place is sound because a filled pixel keeps alpha 0: it has no weight in
            // later averages and does not set off its own neighbours, so the border is one pixel
            // wide whatever the order.
            if (row[x].a == 0 && (row[left].a | row[right].a | above[x].a | below[x].a) != 0) {
                row[x] = Average(bitmap, x - 1, y - 1, x + 2, y + 2);
                row[x].a = 0;
            }
        }
    }
    return bitmap;
}

// The row length is that of the whole bitmap, so an area within it is read correctly. The texture
// is null for a copy that could not be made.
void Upload(SDL_Texture* texture, const Bitmap& bitmap, PixelRect area) {
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    if (texture && area.width > 0)
        SDL_UpdateTexture(texture, &rect, &bitmap.At(area.x, area.y), bitmap.width * static_cast<int>(sizeof(Pixel)));
}

} // namespace

SDL_Texture* TextureCache::Get(const std::shared_ptr<Texture>& texture, Vec2Int reduction) {
    Entry& entry = m_entries.try_emplace(texture->Id(), Entry{texture, {}}).first->second;
    if (const PixelRect changes = texture->TakeChanges(); changes.width > 0) {
        // Only the unreduced copy can take the changed area as it is. Reduced ones are dropped, to
        // be rebuilt when next asked for.
        std::erase_if(entry.copies, [](const auto& copy) { return copy.first != Vec2Int{1, 1}; });
        for (const auto& [unreduced, copy] : entry.copies)
            Upload(copy.texture.get(), texture->Pixels(), changes);
    }
    const auto [found, isNew] = entry.copies.try_emplace(reduction);
    Copy& copy = found->second;
    copy.lastUsed = m_picture;
    // A copy that could not be made stays in the map as null, so it is not tried and logged again
    // in each picture while it is in use.
    if (isNew && !texture->Pixels().pixels.empty()) {
        Bitmap bitmap = Reduce(texture->Pixels(), reduction);
        copy.bytes = bitmap.pixels.size() * sizeof(Pixel);
        // Changes to a dynamic texture are later uploaded as they are, so its first upload is not
        // bled either.
        copy.texture = Create(texture->IsDynamic() ? std::move(bitmap) : BleedEdges(std::move(bitmap)));
    }
    return copy.texture.get();
}

void TextureCache::Prune() {
    // The test keeps the unsigned subtraction from wrapping during the first 600 pictures. At
    // picture 700, copies last used before picture 100 go.
    const std::uint64_t oldest = ++m_picture > k_idlePictures ? m_picture - k_idlePictures : 0;
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        std::erase_if(entry->second.copies, [&](const auto& copy) { return copy.second.lastUsed < oldest; });
        if (entry->second.copies.empty() || entry->second.source.expired())
            entry = m_entries.erase(entry);
        else
            ++entry;
    }
}

std::size_t TextureCache::CopyCount() const {
    std::size_t count = 0;
    for (const auto& [id, entry] : m_entries)
        count += entry.copies.size();
    return count;
}

std::size_t TextureCache::Bytes() const {
    std::size_t bytes = 0;
    for (const auto& [id, entry] : m_entries)
        for (const auto& [reduction, copy] : entry.copies)
            bytes += copy.bytes;
    return bytes;
}

SdlPointer<SDL_Texture> TextureCache::Create(const Bitmap& bitmap) {
    SdlPointer<SDL_Texture> texture(SDL_CreateTexture(&m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                                      bitmap.width, bitmap.height));
    if (!texture) {
        Log::Error("Cannot make a texture of {} x {} pixels: {}", bitmap.width, bitmap.height, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    Upload(texture.get(), bitmap, {0, 0, bitmap.width, bitmap.height});
    return texture;
}

} // namespace Torv
