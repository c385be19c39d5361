/*
 * Spends five input bytes on a format and a box, parses the rest as markup and lays the result out
 * with a font made of arithmetic. Broken indices, sizes and positions abort through Require. The
 * parsed text has to outlive the layout's checks, because placed characters and links are indices
 * into it.
 */
#include "engine/text/TextLayout.h"
#include "targets/Targets.h"

#include <cmath>

namespace Torv::Fuzz {
namespace {

/// Wide characters for the scripts that have them, none for private use, narrow ones elsewhere.
class TestFont : public Font {
public:
    bool HasGlyph(char32_t character) override { return character < 0xE000 || character > 0xF8FF; }
    float Advance(char32_t character) override {
        if (character == ' ')
            return 0.25f;
        // Narrow widths run from 0.5 to 0.9, so neighbours differ: 'a' is 97, 97 % 5 is 2, and it
        // advances 0.7.
        return character >= 0x2E80 ? 1.0f : 0.5f + static_cast<float>(character % 5) / 10;
    }
};

} // namespace

void RichText(const std::uint8_t* data, std::size_t size) {
    // The first bytes choose the format and the box; the rest is the markup.
    if (size < 5)
        return;
    TextFormat format;
    format.size = 8 + data[0] % 96;
    // Only an odd byte allows shrinking, so the divisor is 3 or 5: a byte of 7 gives a fifth of
    // the size.
    format.minSize = data[1] & 1 ? format.size / (2 + data[1] % 4) : 0;
    format.wrap = data[2] & 1;
    format.align = static_cast<TextAlign>((data[2] >> 1) % 3);
    format.verticalAlign = static_cast<TextVerticalAlign>((data[2] >> 3) % 3);
    // The byte's fields overlap. For 43, wrap is on, align is 21 % 3 = 0, verticalAlign is 5 % 3 =
    // 2 and lineHeight is 0.8 + 1 / 4 = 1.05.
    format.lineHeight = 0.8f + static_cast<float>(data[2] >> 5) / 4;
    const Vec2 box{data[3] == 0 ? TextLayout::k_unbounded : static_cast<float>(data[3]) * 8,
                   data[4] == 0 ? TextLayout::k_unbounded : static_cast<float>(data[4]) * 4};
    const std::string_view markup(reinterpret_cast<const char*>(data + 5), size - 5);

    const Torv::RichText text = Torv::RichText::Parse(markup);
    const std::string plain = text.Plain();
    Require(plain.size() <= 3 * markup.size() + 3, "the plain text is no longer than the markup's characters");
    for (const RichCharacter& character : text.characters) {
        // The cast keeps the comparison signed, so a negative index passes here.
        Require(character.sprite < static_cast<int>(text.sprites.size()), "a sprite index is in range");
        Require(character.link < static_cast<int>(text.links.size()), "a link index is in range");
    }

    TestFont font;
    const TextLayout layout = TextLayout::Build(text, font, format, box);
    Require(std::isfinite(layout.fontSize) && layout.fontSize > 0, "the size after shrinking is a size");
    Require(layout.fontSize <= format.size, "a text never grows");
    for (const PlacedCharacter& placed : layout.characters) {
        Require(placed.index >= 0 && placed.index < static_cast<int>(text.characters.size()),
                "a placed character is one of the text's");
        Require(std::isfinite(placed.position.x) && std::isfinite(placed.position.y) && std::isfinite(placed.width),
                "a placed character has a place");
    }
    for (const Vec2 point : {Vec2{0, 0}, layout.extent / 2.0f, Vec2{box.x / 3, box.y / 3}}) {
        const int link = layout.LinkAt(text, point);
        Require(link >= -1 && link < static_cast<int>(text.links.size()),
                "the link under a point is one of the text's");
    }
}

} // namespace Torv::Fuzz
