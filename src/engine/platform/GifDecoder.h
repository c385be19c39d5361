#pragma once

#include "engine/scene/Texture.h"

#include <string_view>

namespace Torv {

struct GifFrame {
    /// The whole picture at this frame.
    Bitmap picture;
    int delayMilliseconds = 0;
};

/// No frames for broken data, or for an animation too large to hold.
std::vector<GifFrame> DecodeGif(std::string_view bytes);

} // namespace Torv
