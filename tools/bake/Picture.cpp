/*
 * Renders SVG text to pixels, composes pictures and writes them as PNG files. Whatever its source,
 * a surface is converted to one 32-bit RGBA layout on construction, and the pixel access, blending
 * and PNG rows rely on that layout. Stored pixels have straight alpha; Draw premultiplies a
 * temporary copy for scaling and divides the alpha out again when it blends. Failures of SDL and
 * libpng end as exceptions, while owning pointers release surfaces, streams and files.
 */
#include "Picture.h"

#include <SDL_image.h>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <png.h>
#include <stdexcept>

namespace Torv::Bake {
namespace {

// Takes its message from SDL's last error, so it belongs directly after an SDL call.
void Require(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error(SDL_GetError());
}

// The stream reads the string in place, so the string must outlive it; the picture is finished
// before the stream closes. A width and height of 0 ask for the drawing's natural size.
Picture LoadSvg(const std::string& svg, int width, int height) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    return Picture(IMG_LoadSizedSVG_RW(source.get(), width, height));
}

} // namespace

Picture::Picture(int width, int height)
    : Picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)) {}

// Frees the given surface before checking the conversion, so it does not leak when the conversion
// fails.
Picture::Picture(SDL_Surface* surface) {
    Require(surface != nullptr);
    m_surface.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(surface);
    Require(m_surface != nullptr);
}

Picture Picture::FromSvg(const std::string& svg) {
    // Loaded once just for its size, then rendered again from the vectors at that size times the
    // density. Scaling the first result up would blur it.
    const Picture natural = LoadSvg(svg, 0, 0);
    return LoadSvg(svg, natural.Width() * k_density, natural.Height() * k_density);
}

// Does no bounds check. Indexing by width assumes rows without padding, which holds for 4-byte
// pixels, and the cast needs the byte order red, green, blue, alpha.
SDL_Color& Picture::At(int x, int y) const {
    return static_cast<SDL_Color*>(m_surface->pixels)[y * Width() + x];
}

bool Picture::IsBlank() const {
    return std::all_of(&At(0, 0), &At(0, 0) + Width() * Height(), [](SDL_Color pixel) { return pixel.a == 0; });
}

void Picture::Fill(Uint8 red, Uint8 green, Uint8 blue) {
    Require(SDL_FillRect(m_surface.get(), nullptr, SDL_MapRGB(m_surface->format, red, green, blue)) == 0);
}

void Picture::Draw(const Picture& source, int centerX, int centerY, int size) {
    // The longer side becomes the given size: 200 × 100 at size 50 gives 50 × 25. The minimum of 1
    // keeps a very thin picture from losing a side.
    const int longest = std::max(source.Width(), source.Height());
    const Picture scaled(std::max(1, source.Width() * size / longest), std::max(1, source.Height() * size / longest));

    // Scaling with premultiplied alpha keeps the colour of invisible pixels out of the edges.
    const Picture premultiplied(source.Width(), source.Height());
    // SDL premultiplies only in the format named here. On a little-endian machine it differs from
    // RGBA32 just in the places of red and blue, which are treated alike, while alpha sits in the
    // same byte.
    Require(SDL_PremultiplyAlpha(source.Width(), source.Height(), SDL_PIXELFORMAT_ARGB8888, source.m_surface->pixels,
                                 source.m_surface->pitch, SDL_PIXELFORMAT_ARGB8888, premultiplied.m_surface->pixels,
                                 premultiplied.m_surface->pitch) == 0);
    Require(SDL_SoftStretchLinear(premultiplied.m_surface.get(), nullptr, scaled.m_surface.get(), nullptr) == 0);

    const int left = centerX - scaled.Width() / 2;
    const int top = centerY - scaled.Height() / 2;
    // The bounds clip the scaled picture to this one, so it may hang over any edge.
    for (int y = std::max(0, top); y < std::min(Height(), top + scaled.Height()); ++y) {
        for (int x = std::max(0, left); x < std::min(Width(), left + scaled.Width()); ++x) {
            const SDL_Color over = scaled.At(x - left, y - top);
            SDL_Color& under = At(x, y);
            // The part of the lower pixel's alpha that still shows through. If both pixels are
            // invisible the sum is 0, and the division below must be skipped.
            const int kept = under.a * (255 - over.a) / 255;
            const int alpha = over.a + kept;
            if (alpha == 0)
                continue;
            // The upper colour is already multiplied by its alpha, the lower one is not. White at
            // alpha 128 over an opaque 100 keeps 127 and gives (128 × 255 + 100 × 127) / 255 =
            // 177.
            const auto blend = [&](int a, int b) {
                return static_cast<Uint8>(std::min(255, (a * 255 + b * kept) / alpha));
            };
            under = {blend(over.r, under.r), blend(over.g, under.g), blend(over.b, under.b), static_cast<Uint8>(alpha)};
        }
    }
}

void Picture::Save(const std::filesystem::path& file) const {
    std::filesystem::create_directories(file.parent_path());
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> output(std::fopen(file.c_str(), "wb"), std::fclose);
    if (!output)
        throw std::runtime_error("cannot write " + file.string());
    // Declared after the file, so libpng's structures are destroyed before the file closes, on
    // every way out. If the first structure cannot be made, info stays null too, so one check
    // covers both.
    struct Writer {
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png ? png_create_info_struct(png) : nullptr;
        ~Writer() { png_destroy_write_struct(&png, &info); }
    } writer;
    png_structp png = writer.png;
    png_infop info = writer.info;
    if (!info)
        throw std::runtime_error("cannot start a PNG file");
    // libpng reports an error by jumping back here, so this must come before the calls that write.
    // The jump skips destructors, so create no object that needs one below this point.
    if (setjmp(png_jmpbuf(png)))
        throw std::runtime_error("cannot write " + file.string());
    png_init_io(png, output.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(Width()), static_cast<png_uint_32>(Height()), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Flat vector art: unfiltered rows leave long runs that the deflater finds, which makes files smaller and reading
    // them several times faster than with filters chosen row by row.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    for (int y = 0; y < Height(); ++y)
        png_write_row(png, reinterpret_cast<png_const_bytep>(&At(0, y)));
    png_write_end(png, info);
}

} // namespace Torv::Bake
