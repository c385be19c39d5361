/*
 * Follows text from markup to screen: RichText::Parse turns markup into characters with colours,
 * sprites and links, TextLayout::Build places them in lines, and LinkAt leads from a point back to
 * a link. Typewriter takes the same parsed text and reveals it as time advances. The layout tests
 * share a font whose glyphs are one em wide, so a width divided by the font size is the number of
 * characters that fit.
 */
#include "engine/text/TextLayout.h"
#include "engine/text/Typewriter.h"

#include <gtest/gtest.h>

namespace Torv {
namespace {

/// Every character is one em wide.
struct SquareFont : Font {
    bool HasGlyph(char32_t) override { return true; }
    float Advance(char32_t) override { return 1; }
} font;

/// The laid-out text with "|" between its lines and "@" for a sprite.
std::u32string LinesOf(const RichText& text, const TextLayout& layout) {
    std::u32string lines;
    for (std::size_t i = 0; i < layout.characters.size(); ++i) {
        // A new line shows only as a change of y between neighbours, so an empty line would leave
        // no mark.
        if (i > 0 && layout.characters[i].position.y != layout.characters[i - 1].position.y)
            lines += '|';
        // The layout may leave out characters, such as the space at a break, so its entries refer
        // back to the text by index.
        const RichCharacter& character = text.characters[layout.characters[i].index];
        lines += character.sprite >= 0 ? U'@' : character.code;
    }
    return lines;
}

TEST(RichText, TagsNestAndApplyToWhatTheyEnclose) {
    const auto text = RichText::Parse(
        R"(<color=#FF0000>a<color=#00ff0080>b</color>c</color><link="Farm"><sprite name="Coin" ></link>円)");
    // The sprite counts as one character beside a, b, c and 円, although Plain leaves it out.
    ASSERT_EQ(text.characters.size(), 5u);
    EXPECT_EQ(text.characters[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(text.characters[1].color, (Color{0, 1, 0, 128 / 255.0f}));
    // Closing the inner colour brings the outer one back instead of clearing it.
    EXPECT_EQ(text.characters[2].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(text.sprites.at(text.characters[3].sprite), "Coin");
    EXPECT_EQ(text.links.at(text.characters[3].link), "Farm");
    EXPECT_FALSE(text.characters[4].color);
    EXPECT_EQ(text.characters[4].link, -1);
    EXPECT_EQ(text.Plain(), "abc円");
}

TEST(RichText, MalformedMarkupStaysAsText) {
    for (const char* markup : {"a < b > c", "<", "<>", "<color=#12345>x", "<color=#GG0000>x", "x</color>", "x</link>",
                               "<sprite name=\"Coin>", "<sprite name=\"\">", "<link=\"A\"", "<blink>"})
        EXPECT_EQ(RichText::Parse(markup).Plain(), markup);
    // A stray "<" stays as text without swallowing the valid tag after it.
    EXPECT_EQ(RichText::Parse("1<2<color=#000000>!").Plain(), "1<2!");
    // A cut-off sequence gives one replacement character and z survives. The invalid byte, the
    // encoded surrogate and the lone lead byte then give one each.
    EXPECT_EQ(RichText::Parse("a\xE3\x81z\xFF\xED\xA0\x80\xF0").Plain(), "a\uFFFDz\uFFFD\uFFFD\uFFFD");
}

TEST(TextLayout, WrapsByTheUnicodeRules) {
    // Some marks may not begin a line: with room for three, "あいう。えお" would start its second line
    // with "。", so う moves down too. A katakana word stays whole if a line can hold it and is
    // split only when it is longer. Zero width still places one character per line.
    const struct {
        const char* markup;
        float ems;
        std::u32string lines;
    } cases[] = {
        {"one two three", 7, U"one two|three"},
        {"one\r\ntwo<br>three", 20, U"one|two|three"},
        {"abcdefgh", 3, U"abc|def|gh"},
        {"ab", 0, U"a|b"},
        {"あいう。えお", 3, U"あい|う。え|お"},
        {"商店「农场」", 3, U"商店|「农|场」"},
        {"ああエネルギー", 6, U"ああ|エネルギー"},
        {"パン・ケーキ", 4, U"パン・|ケーキ"},
        {"エネルギーを", 3, U"エネル|ギーを"},
        {"あすごーい", 3, U"あす|ごーい"},
        {"あいちょっと", 3, U"あい|ちょっ|と"},
        {"あい<sprite name=\"Coin\">エネ", 4, U"あい|@エネ"},
        {"get <sprite name=\"Coin\">50", 6, U"get|@50"},
        {"a Re-draw", 7, U"a|Re-draw"},
    };
    for (const auto& [markup, ems, lines] : cases) {
        const auto text = RichText::Parse(markup);
        EXPECT_EQ(LinesOf(text, TextLayout::Build(text, font, {.size = 10, .wrap = true}, {ems * 10, 500})), lines)
            << markup;
    }
}

TEST(TextLayout, ShrinksToFitBeforeItCutsAWordOrOverflows) {
    const auto text = RichText::Parse("abcde");
    for (const bool wrap : {false, true}) {
        // Five ems in a width of 150 give size 30, between the limits 20 and 40. Wrapping must not
        // split the word while shrinking still helps.
        const auto layout = TextLayout::Build(text, font, {.size = 40, .minSize = 20, .wrap = wrap}, {150, 500});
        EXPECT_EQ(layout.fontSize, 30);
        EXPECT_EQ(layout.lineCount, 1);
        EXPECT_FALSE(layout.overflows);

        // At the smallest size the word needs 100 of the 60 available, and wrapped lines do not
        // fit the height of 25.
        const auto cramped = TextLayout::Build(text, font, {.size = 40, .minSize = 20, .wrap = wrap}, {60, 25});
        EXPECT_EQ(cramped.fontSize, 20);
        EXPECT_TRUE(cramped.overflows);
    }
    EXPECT_FALSE(TextLayout::Build({}, font, {}, {0, 0}).overflows);
}

TEST(TextLayout, FindsTheLinkUnderAPointOfAlignedText) {
    const auto text = RichText::Parse("<link=\"A\">a</link>b\n<link=\"C\">c</link>");
    const TextFormat format{
        .size = 10, .align = TextAlign::Right, .verticalAlign = TextVerticalAlign::Top, .lineHeight = 1};
    const auto layout = TextLayout::Build(text, font, format, {100, 100});
    // y grows upwards. The first line spans y 90 to 100 with a at x 80 to 90 and b at 90 to 100; c
    // lies below b, which leaves (85, 85) blank.
    EXPECT_EQ(layout.LinkAt(text, {85, 95}), 0);
    EXPECT_EQ(layout.LinkAt(text, {95, 95}), -1);
    EXPECT_EQ(layout.LinkAt(text, {95, 85}), 1);
    EXPECT_EQ(layout.LinkAt(text, {85, 85}), -1);
}

TEST(Typewriter, AnnouncesEachCharacterAndTheEndOnce) {
    Typewriter writer;
    writer.secondsPerCharacter = 1;
    std::u32string heard;
    const auto typed = writer.OnCharacterVisible().Subscribe([&](char32_t character) { heard += character; });
    const auto shown = writer.OnTextShown().Subscribe([&] { heard += '!'; });

    writer.SetText(RichText::Parse("a<color=#000000>bc</color>d"));
    writer.Advance(9);
    EXPECT_EQ(writer.VisibleCount(), 0);
    writer.Start();
    // The first character appears at once and the second after one second, so 1.5 s announces a
    // and b. Skip shows the rest unannounced, and a second Skip does not repeat the end.
    writer.Advance(1.5f);
    writer.Skip();
    writer.Skip();
    EXPECT_EQ(heard, U"ab!");
    EXPECT_EQ(writer.VisibleCount(), 4);

    writer.Start();
    // One long step still announces each character in turn; the next step adds nothing.
    writer.Advance(9);
    writer.Advance(9);
    EXPECT_EQ(heard, U"ab!abcd!");

    writer.SetText({});
    writer.Start();
    // Even an empty text is being typed after Start. Its end is announced by the next Advance, be
    // it of zero seconds.
    EXPECT_TRUE(writer.IsTyping());
    writer.Advance(0);
    EXPECT_EQ(heard, U"ab!abcd!!");
}

} // namespace
} // namespace Torv
