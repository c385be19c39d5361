/*
 * Scales 24-bit pictures and converts them to and from PNG in memory with libpng's simplified
 * interface. Resized and EncodePng first let RequirePixels check that the size and the buffer
 * agree, because both then address the pixels without further checks. DecodePng builds a buffer
 * that meets the same rule, or returns nothing.
 */
#include "engine/storage/RgbImage.h"

#include <algorithm>
#include <cmath>
#include <png.h>
#include <stdexcept>

namespace Torv {
namespace {

constexpr png_uint_32 k_maxSide = 8192;

std::size_t ByteCount(int width, int height) {
    // The cast comes first, so the product is computed in std::size_t and not in int. With a row
    // number as the height, the result is the offset at which that row starts.
    return static_cast<std::size_t>(width) * height * RgbImage::Channels;
}

void RequirePixels(const RgbImage& image) {
    if (image.Width <= 0 || image.Height <= 0 || image.Pixels.size() != ByteCount(image.Width, image.Height))
        throw std::invalid_argument("the picture is empty or its size does not match its pixels");
}

/// The two source pixels on one axis between which a destination pixel lies.
struct Sample {
    int first;
    int second;
    float weight; ///< Of the second.
};

Sample SampleAt(int index, int destinationSize, int sourceSize) {
    // Scaling 2 pixels to 4, index 1 gives position 0.5, halfway between pixels 0 and 1. Index 3
    // gives 1.5, where both neighbours are clamped to pixel 1. The 64-bit product cannot overflow.
    const float position = static_cast<float>(std::int64_t{index} * sourceSize) / static_cast<float>(destinationSize);
    const int first = std::min(static_cast<int>(position), sourceSize - 1);
    return {first, std::min(first + 1, sourceSize - 1), position - static_cast<float>(first)};
}

float Mix(float from, float to, float weight) {
    return from + (to - from) * weight;
}

} // namespace

RgbImage RgbImage::Resized(int width, int height) const {
    RequirePixels(*this);
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("a picture needs a positive size");
    if (width == Width && height == Height)
        return *this;

    RgbImage result{width, height, std::vector<std::uint8_t>(ByteCount(width, height))};
    // Advances by one byte per channel, so the loops must run in the order of the layout: row,
    // column, channel.
    std::uint8_t* output = result.Pixels.data();
    for (int y = 0; y < height; ++y) {
        const Sample row = SampleAt(y, height, Height);
        const std::uint8_t* upper = &Pixels[ByteCount(Width, row.first)];
        const std::uint8_t* lower = &Pixels[ByteCount(Width, row.second)];
        for (int x = 0; x < width; ++x) {
            const Sample column = SampleAt(x, width, Width);
            for (int channel = 0; channel < Channels; ++channel) {
                const int left = column.first * Channels + channel;
                const int right = column.second * Channels + channel;
                // Mixing bytes with weights from 0 to 1 stays within 0 to 255, so the rounded
                // value fits.
                const float value = Mix(Mix(upper[left], upper[right], column.weight),
                                        Mix(lower[left], lower[right], column.weight), row.weight);
                *output++ = static_cast<std::uint8_t>(std::lround(value));
            }
        }
    }
    return result;
}

std::string RgbImage::EncodePng() const {
    RequirePixels(*this);
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(Width);
    png.height = static_cast<png_uint_32>(Height);
    png.format = PNG_FORMAT_RGB;
    png.flags = PNG_IMAGE_FLAG_FAST; // Written between two frames.

    // An upper bound computed from the fields set above, so one write is enough. The call then
    // puts the real length into `size`.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, Pixels.data(), 0, nullptr))
        throw std::runtime_error(png.message);
    bytes.resize(size);
    return bytes;
}

std::optional<RgbImage> RgbImage::DecodePng(std::string_view bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        return std::nullopt;
    // Checked before the pixels are allocated, which limits them to 8192 × 8192 × 3 bytes, or 192
    // MiB. This early return has to free the reader itself, while png_image_finish_read does so
    // whether it succeeds or fails.
    if (png.width > k_maxSide || png.height > k_maxSide) {
        png_image_free(&png);
        return std::nullopt;
    }

    png.format = PNG_FORMAT_RGB;
    RgbImage image{static_cast<int>(png.width), static_cast<int>(png.height), {}};
    // The zeros matter: without a background colour, libpng blends transparent pixels onto what
    // the buffer holds, here black.
    image.Pixels.resize(ByteCount(image.Width, image.Height));
    if (!png_image_finish_read(&png, nullptr, image.Pixels.data(), 0, nullptr))
        return std::nullopt;
    return image;
}

} // namespace Torv
