#pragma once

#include <SDL.h>
#include <filesystem>
#include <memory>
#include <string>

namespace Torv::Bake {

/// An RGBA picture in memory. Every operation throws when it fails.
class Picture {
public:
    /// Baked pictures have this many pixels per SVG unit, so they stay sharp on dense displays.
    static constexpr int k_density = 2;

    Picture(int width, int height);

    /// Takes over a surface from an SDL loader.
    explicit Picture(SDL_Surface* surface);

    static Picture FromSvg(const std::string& svg);

    int Width() const { return m_surface->w; }
    int Height() const { return m_surface->h; }

    bool IsBlank() const;
    void Fill(Uint8 red, Uint8 green, Uint8 blue);

    /// Draws another picture over this one, as large as fits a square around a centre.
    void Draw(const Picture& source, int centerX, int centerY, int size);

    void Save(const std::filesystem::path& file) const;

private:
    SDL_Color& At(int x, int y) const;

    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> m_surface{nullptr, SDL_FreeSurface};
};

} // namespace Torv::Bake
