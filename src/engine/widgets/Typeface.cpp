#include "engine/widgets/Typeface.h"

namespace Torv {
namespace {

FontLibrary* s_library = nullptr;

class InklessTypeface final : public Typeface {
public:
    bool HasGlyph(char32_t) override { return false; }
    float Advance(char32_t character) override { return character < 0x2E80 ? 0.5f : 1; }
    Glyph Rasterize(char32_t, int, int) override { return {}; }
};

} // namespace

FontLibrary::FontLibrary() {
    s_library = this;
}

FontLibrary::~FontLibrary() {
    // A library created later has taken the pointer over, and the end of an older one must not
    // clear it.
    if (s_library == this)
        s_library = nullptr;
}

Typeface& FontLibrary::Get(Locale locale, FontWeight weight) {
    static InklessTypeface inkless;
    Typeface* found = s_library ? s_library->Find(locale, weight) : nullptr;
    return found ? *found : inkless;
}

} // namespace Torv
