#include "engine/text/TextLayout.h"

#include <linebreak.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace Torv {
namespace {

/// Boxes sized from a measured text must not wrap it over a rounding error.
constexpr float k_tolerance = 0.05f;

struct Line {
    int begin = 0;
    int end = 0;
    float ems = 0;
};

struct Lines {
    std::vector<Line> lines;
    float widest = 0;
    bool cutsWord = false;
};

bool IsBlank(char32_t code) {
    return code == ' ' || code == '\n' || code == 0x3000;
}

/// Small kana and the long-vowel mark, which Japanese never starts a line with.
bool IsLineStartForbidden(char32_t code) {
    constexpr std::u32string_view k_small = U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶーｧｨｩｪｫｬｭｮｯｰ";
    return k_small.find(code) != std::u32string_view::npos || (code >= 0x31F0 && code <= 0x31FF);
}

/// Letters of the loanwords that Japanese writes as one run: U+30FB, the dot between such words, is left out.
bool IsKatakana(char32_t code) {
    return (code >= 0x30A1 && code <= 0x30FA) || (code >= 0x30FC && code <= 0x30FF) ||
           (code >= 0x31F0 && code <= 0x31FF) || (code >= 0xFF66 && code <= 0xFF9F);
}

bool IsLatinLetter(char32_t code) {
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') ||
           (code >= 0xC0 && code <= 0x24F && code != 0xD7 && code != 0xF7);
}

/// The hyphen inside a word such as "Re-draw", which the texts mean as one word.
bool IsHyphenInWord(std::span<const utf32_t> codes, std::size_t i) {
    return codes[i] == '-' && i > 0 && i + 1 < codes.size() && IsLatinLetter(codes[i - 1]) &&
           IsLatinLetter(codes[i + 1]);
}

/// Measures a text once, in ems, and breaks it for any number of widths.
class LineBreaker {
public:
    LineBreaker(const RichText& text, Font& font) : m_text(text), m_breaks(text.characters.size()) {
        std::vector<utf32_t> codes;
        for (const RichCharacter& character : text.characters) {
            const bool sprite = character.sprite >= 0;
            // An icon breaks like a letter, so that it stays with the amount written against it. The line-break
            // library takes U+FFFF for the end of the text, so that one breaks as the replacement character does.
            codes.push_back(sprite ? U'a' : character.code == 0xFFFF ? 0xFFFD : character.code);
            m_advances.push_back(sprite                   ? TextLayout::k_spriteAdvance
                                 : character.code == '\n' ? 0
                                                          : font.Advance(character.code));
        }
        if (!codes.empty())
            set_linebreaks_utf32(codes.data(), codes.size(), nullptr, m_breaks.data());
        // The rules allow a break between any two kana and after a hyphen. A line starts with no small kana, a word
        // written in katakana or joined by a hyphen stays whole, and an icon stays with the word that it stands
        // before, as it does with an amount.
        for (std::size_t i = 0; i + 1 < codes.size(); ++i) {
            const bool isKatakanaWord = IsKatakana(codes[i]) && IsKatakana(codes[i + 1]);
            const bool isIconOfWord = text.characters[i].sprite >= 0 && !IsBlank(codes[i + 1]);
            if (m_breaks[i] == LINEBREAK_ALLOWBREAK &&
                (isKatakanaWord || isIconOfWord || IsHyphenInWord(codes, i) || IsLineStartForbidden(codes[i + 1])))
                m_breaks[i] = LINEBREAK_NOBREAK;
        }
    }

    float Advance(int index) const { return m_advances[index]; }

    Lines Break(float widthInEms) const {
        Lines result;
        const int count = static_cast<int>(m_advances.size());
        for (int begin = 0; begin < count;) {
            const int next = NextLineStart(begin, widthInEms, result.cutsWord);
            Line line{begin, next};
            while (line.end > begin && IsBlank(m_text.characters[line.end - 1].code))
                --line.end;
            for (int i = begin; i < line.end; ++i)
                line.ems += m_advances[i];
            result.widest = std::max(result.widest, line.ems);
            result.lines.push_back(line);
            begin = next;
        }
        return result;
    }

private:
    int NextLineStart(int begin, float widthInEms, bool& cutsWord) const {
        const int count = static_cast<int>(m_advances.size());
        int lastBreak = begin;
        float used = 0;
        for (int i = begin; i < count; ++i) {
            const char32_t code = m_text.characters[i].code;
            if (code == '\n')
                return i + 1;
            used += m_advances[i];
            if (used > widthInEms && i > begin && !IsBlank(code)) {
                cutsWord |= lastBreak == begin;
                return lastBreak > begin ? lastBreak : i;
            }
            if (m_breaks[i] == LINEBREAK_ALLOWBREAK || m_breaks[i] == LINEBREAK_MUSTBREAK)
                lastBreak = i + 1;
        }
        return count;
    }

    const RichText& m_text;
    std::vector<float> m_advances;
    std::vector<char> m_breaks;
};

} // namespace

TextLayout TextLayout::Build(const RichText& text, Font& font, const TextFormat& format, Vec2 box) {
    const LineBreaker breaker(text, font);
    const float smallest = format.minSize > 0 ? std::min(format.minSize, format.size) : format.size;

    TextLayout layout;
    Lines broken;
    for (layout.fontSize = format.size;; layout.fontSize = std::max(smallest, layout.fontSize - 1)) {
        broken = breaker.Break(format.wrap ? (box.x + k_tolerance) / layout.fontSize : k_unbounded);
        layout.lineCount = static_cast<int>(broken.lines.size());
        layout.lineHeight = format.lineHeight * layout.fontSize;
        layout.extent = {broken.widest * layout.fontSize, static_cast<float>(layout.lineCount) * layout.lineHeight};
        // The gap above the first line and below the last holds no ink and may leave the box.
        const float inkHeight = layout.extent.y - (layout.lineHeight - layout.fontSize);
        layout.overflows =
            layout.lineCount > 0 && (layout.extent.x > box.x + 2 * k_tolerance || inkHeight > box.y + k_tolerance);
        if ((!layout.overflows && !broken.cutsWord) || !(layout.fontSize > smallest))
            break;
    }

    const float width = std::isinf(box.x) ? layout.extent.x : box.x;
    const float height = std::isinf(box.y) ? layout.extent.y : box.y;
    const float fromLeft = static_cast<float>(format.align) / 2;
    const float fromTop = static_cast<float>(format.verticalAlign) / 2;
    float y = height - (height - layout.extent.y) * fromTop - layout.lineHeight / 2;
    for (const Line& line : broken.lines) {
        float x = (width - line.ems * layout.fontSize) * fromLeft;
        for (int i = line.begin; i < line.end; ++i) {
            const float advance = breaker.Advance(i) * layout.fontSize;
            layout.characters.push_back({i, {x, y}, advance});
            x += advance;
        }
        y -= layout.lineHeight;
    }
    return layout;
}

int TextLayout::LinkAt(const RichText& text, Vec2 point) const {
    for (const PlacedCharacter& placed : characters)
        if (point.x >= placed.position.x && point.x < placed.position.x + placed.width &&
            std::abs(point.y - placed.position.y) <= lineHeight / 2)
            return text.characters[placed.index].link;
    return -1;
}

} // namespace Torv
