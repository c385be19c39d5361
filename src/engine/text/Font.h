#pragma once

namespace Torv {

/// What layout needs to know of a typeface. Lengths are in ems, so they hold at every size.
class Font {
public:
    virtual ~Font() = default;
    virtual bool HasGlyph(char32_t character) = 0;
    virtual float Advance(char32_t character) = 0;
};

} // namespace Torv
