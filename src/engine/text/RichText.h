#pragma once

#include "engine/runtime/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Torv {

/// One character or inline sprite with the tags that enclose it.
struct RichCharacter {
    /// U+FFFC for a sprite.
    char32_t code = 0;
    std::optional<Color> color;
    /// Indexes into RichText::sprites and RichText::links, or -1.
    int sprite = -1;
    int link = -1;
};

/// A text with its tags resolved: <color=#RRGGBB[AA]>…</color>, <link="ID">…</link>, <sprite name="ID"> and <br>.
struct RichText {
    std::vector<RichCharacter> characters;
    std::vector<std::string> sprites;
    std::vector<std::string> links;

    /// Never fails: an unknown, malformed or unmatched closing tag stays as plain text, a tag left open runs to the
    /// end, and a broken UTF-8 sequence becomes U+FFFD.
    static RichText Parse(std::string_view markup);

    /// The characters as UTF-8, without tags and sprites.
    std::string Plain() const;
};

} // namespace Torv
