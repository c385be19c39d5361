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
    /// Draws only when the picture would differ from the one that this last drew, or after `Invalidate`. A target that
    /// keeps what was drawn on it, as a window does between presents, then needs no new frame. False when it did not
    /// draw.
    bool DrawIfChanged(const SceneManager& scenes, Vec2Int size);
    /// The next `DrawIfChanged` draws, as when the window was uncovered or its pixels were lost.
    void Invalidate() { m_last.reset(); }
    /// Throws `std::runtime_error` when a picture of that size cannot be made.
    Bitmap Capture(const SceneManager& scenes, Vec2Int size);
    /// For when the graphics device has lost them.
    void ForgetTextures() {
        m_textures.Clear();
        Invalidate();
    }

private:
    using Corners = std::array<Vec2, 4>;

    struct Frame {
        Vec2Int size;
        DrawList list;
    };

    void Render(const DrawList& list, const Viewport& viewport);

    void DrawQuad(const DrawList::Quad& quad, const Viewport& viewport);
    void DrawTriangles(const Corners& corners, SDL_Texture* texture, const Rect& source, SDL_Color color);
    void Blit(const SDL_Rect& target, SDL_Texture* texture, const Rect& source, SDL_Color color);

    SDL_Renderer* m_renderer;
    TextureCache m_textures;
    bool m_isSoftware = false;
    std::optional<Frame> m_last;
};

} // namespace Torv
