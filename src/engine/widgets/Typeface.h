#pragma once

#include "engine/scene/Texture.h"
#include "engine/text/Font.h"
#include "engine/text/Localization.h"

namespace Torv {

enum class FontWeight { Regular, Bold };

/// A white picture of one character. A blank has no texture.
struct Glyph {
    std::shared_ptr<Texture> texture;
    PixelRect region;
    /// The picture's top-left corner in pixels from the pen on the baseline, y-up.
    float left = 0;
    float top = 0;
};

/// A font that can be drawn.
class Typeface : public Font {
public:
    /// With an `outline`, the character's shape grown by that many pixels.
    virtual Glyph Rasterize(char32_t character, int pixelSize, int outline) = 0;
};

/// Where labels get their typefaces. One lives at a time; without one, labels are laid out but draw no letters.
class FontLibrary {
public:
    FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    virtual ~FontLibrary();

    static Typeface& Get(Locale locale, FontWeight weight);

protected:
    /// Null when the typeface cannot be had.
    virtual Typeface* Find(Locale locale, FontWeight weight) = 0;
};

} // namespace Torv
