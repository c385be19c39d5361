#pragma once

#include "engine/platform/TextureCache.h"
#include "engine/platform/Viewport.h"
#include "engine/scene/DrawList.h"

namespace Torv {

class SceneManager;

/// Draws the scenes between black bars, at the real size of the target.
class Renderer {
public:
    explicit Renderer(SDL_Renderer& renderer);

    void Draw(const SceneManager& scenes, Vec2Int size);
    /// Throws `std::runtime_error` when a picture of that size cannot be made.
    Bitmap Capture(const SceneManager& scenes, Vec2Int size);
    /// For when the graphics device has lost them.
    void ForgetTextures() { m_textures.Clear(); }

private:
    using Corners = std::array<Vec2, 4>;

    void DrawQuad(const DrawList::Quad& quad, const Viewport& viewport);
    void DrawTriangles(const Corners& corners, SDL_Texture* texture, const Rect& source, SDL_Color color);
    void Blit(const SDL_Rect& target, SDL_Texture* texture, const Rect& source, SDL_Color color);

    SDL_Renderer* m_renderer;
    TextureCache m_textures;
    bool m_isSoftware = false;
};

} // namespace Torv
