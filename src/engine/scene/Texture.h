#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Torv {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

/// A rectangle of pixels, counted from the top-left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

/// Pixels with straight alpha, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// A picture that can be drawn; make one with `std::make_shared`.
/// The renderer uploads it on first use and again where it changes, and drops its copy when the texture dies.
class Texture {
public:
    explicit Texture(Bitmap bitmap);

    int Width() const { return m_bitmap.width; }
    int Height() const { return m_bitmap.height; }
    const Bitmap& Pixels() const { return m_bitmap; }

    /// Copies `patch` in with its top-left corner at (x, y). What falls outside is dropped.
    void Write(int x, int y, const Bitmap& patch);

    /// For the renderer: a number that is never reused, whether `Write` was ever called, and what it changed.
    std::uint64_t Id() const { return m_id; }
    bool IsDynamic() const { return m_isDynamic; }
    PixelRect TakeChanges();
    /// Whether `Write` changed pixels that the renderer has not taken yet.
    bool HasChanges() const { return m_changes.width > 0 && m_changes.height > 0; }

private:
    Bitmap m_bitmap;
    std::uint64_t m_id;
    PixelRect m_changes;
    bool m_isDynamic = false;
};

} // namespace Torv
