#pragma once

#include "engine/text/Font.h"
#include "engine/text/RichText.h"

#include <limits>

namespace Torv {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextFormat {
    float size = 32;
    /// Text that does not fit its box shrinks, down to this size. Zero: it never shrinks.
    float minSize = 0;
    bool wrap = false;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    /// From one baseline to the next, in ems.
    float lineHeight = 1.3f;

    bool operator==(const TextFormat&) const = default;
};

struct PlacedCharacter {
    /// Index into RichText::characters.
    int index = 0;
    /// The left edge, and the middle of the character's line, from the box's bottom-left corner, y-up.
    Vec2 position;
    float width = 0;
};

/// Where each character of a text stands in a box. Line breaks and the blanks at a line's end have no place.
struct TextLayout {
    static constexpr float k_unbounded = std::numeric_limits<float>::infinity();
    /// The side of an inline sprite, and how far below the middle of a line its baseline lies, in ems.
    static constexpr float k_spriteSize = 1.25f;
    /// The room on either side of an inline sprite, in ems, so that it touches no letter next to it.
    static constexpr float k_spriteMargin = 0.1f;
    static constexpr float k_spriteAdvance = k_spriteSize + 2 * k_spriteMargin;
    static constexpr float k_baselineDrop = 0.37f;

    std::vector<PlacedCharacter> characters;
    /// The size after shrinking.
    float fontSize = 0;
    float lineHeight = 0;
    int lineCount = 0;
    Vec2 extent;
    /// The text is larger than its box even at the smallest size allowed.
    bool overflows = false;

    /// Lines break by the Unicode rules; a word longer than the line is cut only when shrinking cannot save it.
    /// A k_unbounded side of the box takes the extent of the text.
    static TextLayout Build(const RichText& text, Font& font, const TextFormat& format, Vec2 box);

    /// The index into RichText::links of the link under a point of the box, or -1.
    int LinkAt(const RichText& text, Vec2 point) const;
};

} // namespace Torv
