/*
 * Reads pictures below a root folder into RGBA bitmaps and writes bitmaps as PNG files. An address
 * must first pass a check of its path; the file then goes to libpng, and to SDL_image if libpng
 * cannot begin with it. A failed read gives no bitmap, and a failed write gives false.
 */
#include "engine/platform/PictureFiles.h"

#include "engine/platform/SdlPointer.h"
#include "engine/runtime/Log.h"

#include <SDL_image.h>
#include <cstring>
#include <png.h>

namespace Torv {

namespace {

/// Through the surfaces of the SDL loaders: for what is not a PNG file.
std::optional<Bitmap> LoadAnyPicture(const std::filesystem::path& file) {
    const SdlPointer<SDL_Surface> loaded(IMG_Load(file.c_str()));
    // RGBA32 means the bytes lie in the order red, green, blue, alpha on any machine.
    const SdlPointer<SDL_Surface> surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0)
                                                 : nullptr);
    if (!surface || surface->w <= 0 || surface->h <= 0)
        return std::nullopt;
    Bitmap bitmap(surface->w, surface->h);
    const auto* row = static_cast<const std::byte*>(surface->pixels);
    // Copied row by row, because a surface may pad its rows, making `pitch` more than four bytes a
    // pixel.
    for (int y = 0; y < bitmap.height; ++y, row += surface->pitch)
        std::memcpy(&bitmap.At(0, y), row, bitmap.width * sizeof(Pixel));
    return bitmap;
}

} // namespace

std::optional<Bitmap> LoadPicture(const std::filesystem::path& file) {
    // Every picture of the game is a PNG file: decoded straight into its bitmap, without two copies in between.
    constexpr int k_maxSide = 16384;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, file.c_str()))
        return LoadAnyPicture(file);
    const ScopeGuard free([&] { png_image_free(&png); });
    // Checked before the bitmap is allocated: the header alone decides the size, and the largest
    // one allowed already takes 1 GiB.
    if (png.width == 0 || png.height == 0 || png.width > k_maxSide || png.height > k_maxSide)
        return std::nullopt;
    // Set after the header is read and before the pixels are, this makes libpng convert grey and
    // palette pictures too.
    png.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
    static_assert(sizeof(Pixel) == 4);
    // A row stride of 0 means rows without padding, as the bitmap holds them.
    if (!png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr))
        return std::nullopt;
    return bitmap;
}

bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    std::error_code ignored;
    // A failure here is passed over, since the write below then fails and is logged.
    std::filesystem::create_directories(file.parent_path(), ignored);
    // The surface borrows the bitmap's pixels without a copy; saving only reads them, which is why
    // the const may be cast away.
    const SdlPointer<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
                                           bitmap.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32));
    if (surface && IMG_SavePNG(surface.get(), file.c_str()) == 0)
        return true;
    Log::Error("Cannot write \"{}\": {}", file.string(), SDL_GetError());
    return false;
}

std::optional<Bitmap> PictureFiles::Load(const std::string& address) {
    return Contains(address) ? LoadPicture(m_root / address) : std::nullopt;
}

bool PictureFiles::Contains(const std::string& address) const {
    // Normalising first lets "a/../b.png" pass as "b.png", while "a/../../b.png" becomes
    // "../b.png" and is refused.
    const auto path = std::filesystem::path(address).lexically_normal();
    std::error_code ignored;
    return !path.empty() && path.is_relative() && *path.begin() != ".." &&
           std::filesystem::is_regular_file(m_root / path, ignored);
}

} // namespace Torv
