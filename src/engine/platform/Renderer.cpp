/*
 * Turns the quads that the scenes put in a `DrawList` into SDL draw calls. Drawing to the screen
 * and capturing both pass through `Render`, which clears the target, draws the quads in list order
 * and then ends the picture in the texture cache. Each quad is converted from world units to
 * pixels, and its texture, if it has one, comes from the cache at a reduction suited to its size
 * on the target. `DrawIfChanged` also keeps the last list, so that an equal one costs no drawing.
 */
#include "engine/platform/Renderer.h"

#include "engine/runtime/Numeric.h"
#include "engine/scene/SceneManager.h"

#include <glm/geometric.hpp>
#include <stdexcept>

namespace Torv {
namespace {

/// Rounds the edges, not the size, so neighbours meet without a seam.
SDL_Rect Snap(Vec2 topLeft, Vec2 bottomRight) {
    // The clamp comes before the conversion because a float beyond the range of int has no defined
    // result. Edges at 10.4 and 20.6 become 10 and 21, so the width is 11 and a neighbour that
    // starts at 20.6 starts at 21.
    const auto round = [](float edge) { return FloorToInt(std::clamp(edge, -1e6f, 1e6f) + 0.5f); };
    const int x = round(topLeft.x);
    const int y = round(topLeft.y);
    return {x, y, round(bottomRight.x) - x, round(bottomRight.y) - y};
}

// World y grows upwards and pixel y downwards, so the top-left pixel comes from the smallest x and
// the largest y.
SDL_Rect ToPixels(const Rect& world, const Viewport& viewport) {
    return Snap(viewport.WorldToPixel({world.x, world.Max().y}), viewport.WorldToPixel({world.Max().x, world.y}));
}

SDL_Color ToBytes(Color color) {
    const auto byte = [](float channel) { return static_cast<Uint8>(std::clamp(RoundToInt(channel * 255), 0, 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// The power of two that leaves at most about two texture pixels for each pixel shown.
int ReductionFor(int texturePixels, float shownPixels) {
    constexpr int k_maxReduction = 16;
    int reduction = 1;
    // 1000 texture pixels shown on 200 give 4, as 1000 and 500 exceed 410 but 250 does not. The
    // 0.05 is slack, so that a picture at exactly half size stays unreduced. With nothing shown,
    // the limit ends the loop.
    while (reduction < k_maxReduction && static_cast<float>(texturePixels / reduction) > 2.05f * shownPixels)
        reduction *= 2;
    return reduction;
}

/// A quad whose texture has new pixels is drawn anew.
bool IsSame(const DrawList::Quad& a, const DrawList::Quad& b) {
    return a.corners == b.corners && a.texture == b.texture && a.region == b.region && a.color == b.color &&
           a.clip == b.clip && !(a.texture && a.texture->HasChanges());
}

} // namespace

Renderer::Renderer(SDL_Renderer& renderer) : m_renderer(&renderer), m_textures(renderer) {
    SDL_RendererInfo info;
    m_isSoftware = SDL_GetRendererInfo(m_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    // Plain quads blend by the renderer's own mode, and textured ones by their texture's. Without
    // this a translucent fill would overwrite what lies below it.
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

void Renderer::Draw(const SceneManager& scenes, Vec2Int size) {
    const Viewport viewport(size);
    DrawList list(viewport.pixelsPerUnit);
    scenes.Draw(list);
    Render(list, viewport);
}

bool Renderer::DrawIfChanged(const SceneManager& scenes, Vec2Int size) {
    const Viewport viewport(size);
    Frame frame{size, DrawList(viewport.pixelsPerUnit)};
    scenes.Draw(frame.list);
    // An equal frame returns before `Render`, so it does not prune and does not count towards the
    // idle time of the cached copies.
    if (m_last && m_last->size == size && std::ranges::equal(m_last->list.Quads(), frame.list.Quads(), IsSame))
        return false;
    Render(frame.list, viewport);
    m_last = std::move(frame);
    return true;
}

void Renderer::Render(const DrawList& list, const Viewport& viewport) {
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    // Empty clips are skipped below, so the first visible quad differs from this one and sets its
    // own clip.
    SDL_Rect currentClip{};
    for (const DrawList::Quad& quad : list.Quads()) {
        // The canvas limits even quads without a clip, which keeps the bars around it black.
        const SDL_Rect clip = ToPixels(quad.clip.value_or(k_canvasRect).Intersect(k_canvasRect), viewport);
        if (SDL_RectEmpty(&clip))
            continue;
        if (!SDL_RectEquals(&clip, &currentClip)) {
            currentClip = clip;
            SDL_RenderSetClipRect(m_renderer, &clip);
        }
        DrawQuad(quad, viewport);
    }
    m_textures.Prune();
}

Bitmap Renderer::Capture(const SceneManager& scenes, Vec2Int size) {
    const auto fail = [] { throw std::runtime_error(fmt::format("Cannot capture the screen: {}", SDL_GetError())); };
    const SdlPointer<SDL_Texture> target(
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    if (!target || SDL_SetRenderTarget(m_renderer, target.get()) != 0)
        fail();
    // Declared after `target`, so it runs first: the renderer lets go of the texture before that
    // is destroyed, also when reading the pixels throws.
    const ScopeGuard restore([this] {
        SDL_SetRenderTarget(m_renderer, nullptr);
        Invalidate();
    });

    Draw(scenes, size);
    Bitmap picture(size.x, size.y);
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                             size.x * static_cast<int>(sizeof(Pixel))) != 0)
        fail();
    for (Pixel& pixel : picture.pixels)
        pixel.a = 255;
    return picture;
}

void Renderer::DrawQuad(const DrawList::Quad& quad, const Viewport& viewport) {
    Corners corners;
    std::ranges::transform(quad.corners, corners.begin(), [&](Vec2 world) { return viewport.WorldToPixel(world); });
    const auto [bottomLeft, bottomRight, topRight, topLeft] = corners;

    SDL_Texture* texture = nullptr;
    // In fractions of the texture, from its top-left corner.
    Rect source;
    if (quad.texture) {
        const PixelRect& region = quad.region;
        Vec2Int reduction{1, 1};
        // The directions are reduced separately, by the lengths of the quad's sides, so this holds
        // for turned quads too. A dynamic texture stays whole, because a change to its pixels
        // would discard the reduced copies.
        if (!quad.texture->IsDynamic())
            reduction = {ReductionFor(region.width, glm::distance(bottomLeft, bottomRight)),
                         ReductionFor(region.height, glm::distance(bottomLeft, topLeft))};
        texture = m_textures.Get(quad.texture, reduction);
        // A null texture means a plain fill further down, so a quad whose copy could not be made
        // has to stop here or it would show as a solid block.
        if (!texture)
            return;
        const Vec2 whole(quad.texture->Width(), quad.texture->Height());
        const Vec2 corner(region.x, region.y);
        source = Rect::FromMinMax(corner / whole, (corner + Vec2(region.width, region.height)) / whole);
    }

    // The software renderer filters upright copies only, and they are much faster than its triangles.
    const bool isUpright = topLeft.y == topRight.y && bottomLeft.y == bottomRight.y && topLeft.x == bottomLeft.x &&
                           topRight.x == bottomRight.x && topLeft.x < topRight.x && topLeft.y < bottomLeft.y;
    if (m_isSoftware && isUpright)
        Blit(Snap(topLeft, bottomRight), texture, source, ToBytes(quad.color));
    else
        DrawTriangles(corners, texture, source, ToBytes(quad.color));
}

void Renderer::DrawTriangles(const Corners& corners, SDL_Texture* texture, const Rect& source, SDL_Color color) {
    const Vec2 min = source.Min();
    const Vec2 max = source.Max();
    // The corners run from bottom left, counter-clockwise on the screen. Texture y counts from the
    // top, so the bottom corners take `max.y`.
    const SDL_Vertex vertices[] = {{{corners[0].x, corners[0].y}, color, {min.x, max.y}},
                                   {{corners[1].x, corners[1].y}, color, {max.x, max.y}},
                                   {{corners[2].x, corners[2].y}, color, {max.x, min.y}},
                                   {{corners[3].x, corners[3].y}, color, {min.x, min.y}}};
    constexpr int k_indices[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(m_renderer, texture, vertices, 4, k_indices, 6);
}

void Renderer::Blit(const SDL_Rect& target, SDL_Texture* texture, const Rect& source, SDL_Color color) {
    if (SDL_RectEmpty(&target))
        return;
    if (!texture) {
        SDL_SetRenderDrawColor(m_renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(m_renderer, &target);
        return;
    }
    // The copy may be a reduced one, so its own size, not the texture's, turns the fractions into
    // pixels.
    Vec2Int size;
    SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
    SDL_Rect region = Snap(source.Min() * Vec2(size.x, size.y), source.Max() * Vec2(size.x, size.y));
    // Keeps at least one pixel inside the copy: in a copy 10 wide, a region from 9.6 to 10 snaps
    // to x 10 and width 0, and becomes x 9 and width 1.
    region = {std::min(region.x, size.x - 1), std::min(region.y, size.y - 1), std::max(region.w, 1),
              std::max(region.h, 1)};
    // These settings stay on the texture, which other quads may share, so they are set before each
    // copy.
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopy(m_renderer, texture, &region, &target);
}

} // namespace Torv
