#include "engine/platform/PictureFiles.h"

#include "engine/platform/SdlPointer.h"
#include "engine/runtime/Log.h"

#include <SDL_image.h>
#include <cstring>

namespace Torv {

std::optional<Bitmap> LoadPicture(const std::filesystem::path& file) {
    const SdlPointer<SDL_Surface> loaded(IMG_Load(file.c_str()));
    const SdlPointer<SDL_Surface> surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0)
                                                 : nullptr);
    if (!surface || surface->w <= 0 || surface->h <= 0)
        return std::nullopt;
    Bitmap bitmap(surface->w, surface->h);
    const auto* row = static_cast<const std::byte*>(surface->pixels);
    for (int y = 0; y < bitmap.height; ++y, row += surface->pitch)
        std::memcpy(&bitmap.At(0, y), row, bitmap.width * sizeof(Pixel));
    return bitmap;
}

bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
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
    const auto path = std::filesystem::path(address).lexically_normal();
    std::error_code ignored;
    return !path.empty() && path.is_relative() && *path.begin() != ".." &&
           std::filesystem::is_regular_file(m_root / path, ignored);
}

} // namespace Torv
