#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Torv {

/// A 24-bit picture in memory.
struct RgbImage {
    static constexpr int Channels = 3;

    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels; ///< Red, green, blue; rows from the top, without padding.

    /// A bilinear copy. Like `EncodePng`, throws `std::invalid_argument` for an empty or inconsistent picture.
    RgbImage Resized(int width, int height) const;
    std::string EncodePng() const;
    /// Nothing for bad data or an absurd size.
    static std::optional<RgbImage> DecodePng(std::string_view bytes);
};

} // namespace Torv
