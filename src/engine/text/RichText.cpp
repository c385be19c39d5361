/*
 * Turns marked-up UTF-8 into a flat list of characters that carry their own color, link and
 * sprite, and turns such a list back into UTF-8. The parser walks the markup once: at a '<' it
 * tries a tag, which changes the open colors or link or appends a character, and whatever is no
 * tag is decoded one character at a time. Each appended character copies the color and link open
 * at that moment.
 */
#include "engine/text/RichText.h"

#include <charconv>
#include <cstdint>

namespace Torv {
namespace {

constexpr char32_t k_replacement = 0xFFFD;
constexpr char32_t k_objectMark = 0xFFFC;

// Takes at least the lead byte, so the caller's loop always advances; text must not be empty. The
// bytes E3 81 82 have a tail of 2 and a mask of 0x0F, so code goes from 0x3 to 0xC1 to 0x3042.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    if (lead < 0xC2 || lead > 0xF4)
        return k_replacement;
    const int tail = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t code = lead & (0x3F >> tail);
    for (int i = 0; i < tail; ++i) {
        // The offending byte stays in the text and starts the next character: E3 41 gives U+FFFD
        // and then A.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return k_replacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms, surrogates and values beyond the Unicode range.
    const bool valid = code >= smallest[tail] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    return valid ? code : k_replacement;
}

void AppendUtf8(std::string& text, char32_t code) {
    const int tail = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    constexpr unsigned leads[] = {0x00, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(leads[tail] | code >> 6 * tail);
    for (int i = tail - 1; i >= 0; --i)
        text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

/// What follows `prefix` in the tag, without its quotes.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view prefix) {
    if (!tag.starts_with(prefix))
        return std::nullopt;
    tag.remove_prefix(prefix.size());
    if (tag.size() >= 2 && tag.front() == '"' && tag.back() == '"')
        tag = tag.substr(1, tag.size() - 2);
    if (tag.empty() || tag.find('"') != tag.npos)
        return std::nullopt;
    return tag;
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so stopping short of the end
    // means a malformed color.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end)
        return std::nullopt;
    // Without alpha the color is opaque: #FF8000 becomes 0xFF8000FF, which gives red 1, blue 0 and
    // alpha 1.
    if (text.size() == 7)
        value = value << 8 | 0xFF;
    const auto channel = [value](int shift) { return static_cast<float>(value >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

class Parser {
public:
    RichText Run(std::string_view markup) {
        while (!markup.empty()) {
            if (markup.front() == '<') {
                // A second '<' before any '>' makes the first one plain text, and the second gets
                // its own try as a tag.
                const auto end = markup.find_first_of("<>", 1);
                if (end != markup.npos && markup[end] == '>' && ApplyTag(markup.substr(1, end - 1))) {
                    markup.remove_prefix(end + 1);
                    continue;
                }
            }
            if (const char32_t code = TakeCharacter(markup); code != '\r')
                Append(code == '\t' ? U' ' : code);
        }
        return std::move(m_text);
    }

private:
    void Append(char32_t code, int sprite = -1) {
        m_text.characters.push_back(
            {code, m_colors.empty() ? std::nullopt : std::optional(m_colors.back()), sprite, m_link});
    }

    bool ApplyTag(std::string_view tag) {
        while (tag.ends_with(' '))
            tag.remove_suffix(1);
        if (const auto color = ParseColor(ValueOf(tag, "color=").value_or(""))) {
            m_colors.push_back(*color);
        } else if (tag == "/color" && !m_colors.empty()) {
            m_colors.pop_back();
        } else if (const auto link = ValueOf(tag, "link=")) {
            m_link = static_cast<int>(m_text.links.size());
            m_text.links.emplace_back(*link);
        } else if (tag == "/link" && m_link >= 0) {
            m_link = -1;
        } else if (const auto sprite = ValueOf(tag, "sprite name=")) {
            Append(k_objectMark, static_cast<int>(m_text.sprites.size()));
            m_text.sprites.emplace_back(*sprite);
        } else if (tag == "br") {
            Append('\n');
        } else {
            return false;
        }
        return true;
    }

    RichText m_text;
    // A stack, so closing a color returns to the one around it. Links do not nest: a new one
    // replaces the open one.
    std::vector<Color> m_colors;
    int m_link = -1;
};

} // namespace

RichText RichText::Parse(std::string_view markup) {
    return Parser().Run(markup);
}

std::string RichText::Plain() const {
    std::string text;
    for (const RichCharacter& character : characters)
        if (character.sprite < 0)
            AppendUtf8(text, character.code);
    return text;
}

} // namespace Torv
