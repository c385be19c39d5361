#pragma once

#include "engine/runtime/Geometry.h"
#include "engine/scene/Texture.h"

namespace Torv {

/// A region of a texture, passed by value. The default sprite is "none" and tests false.
struct Sprite {
    /// The density at which pictures are baked.
    static constexpr float k_bakedPixelsPerUnit = 2;

    std::shared_ptr<Texture> texture;
    PixelRect region;
    float pixelsPerUnit = k_bakedPixelsPerUnit;

    static Sprite From(Bitmap bitmap, float pixelsPerUnit = k_bakedPixelsPerUnit) {
        const PixelRect whole{0, 0, bitmap.width, bitmap.height};
        return {std::make_shared<Texture>(std::move(bitmap)), whole, pixelsPerUnit};
    }

    /// The natural size, in canvas units.
    Vec2 Size() const { return {region.width / pixelsPerUnit, region.height / pixelsPerUnit}; }

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite&) const = default;
};

} // namespace Torv
