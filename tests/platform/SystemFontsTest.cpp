#include "engine/platform/font/SystemFonts.h"

#include <gtest/gtest.h>

namespace Torv {
namespace {

constexpr int k_size = 100;

/// The lowest ink of the character, in pixels above the baseline.
float Bottom(Typeface& face, char32_t character) {
    const Glyph glyph = face.Rasterize(character, k_size, 0);
    return glyph.top - static_cast<float>(glyph.region.height);
}

// English text takes the Latin forms; Japanese and Chinese keep the full-width, centred ones that they use.
TEST(SystemFontsTest, EachLocaleDrawsTheEllipsisAndTimesSignInItsOwnForm) {
    SystemFonts fonts;
    for (const Locale locale : k_locales) {
        for (const FontWeight weight : {FontWeight::Regular, FontWeight::Bold}) {
            SCOPED_TRACE(fmt::format("{} {}", LocaleCode(locale), static_cast<int>(weight)));
            Typeface& face = FontLibrary::Get(locale, weight);
            const bool latin = locale == Locale::English;
            const float dotsAboveBaseline = Bottom(face, U'…') - Bottom(face, U'.');
            if (latin) {
                EXPECT_LT(std::abs(dotsAboveBaseline), 0.05f * k_size);
                EXPECT_LT(face.Advance(U'×'), 0.9f);
            } else {
                EXPECT_GT(dotsAboveBaseline, 0.2f * k_size);
                EXPECT_GE(face.Advance(U'×'), 0.9f);
            }
            EXPECT_GE(face.Advance(U'…'), 0.9f);
            EXPECT_TRUE(face.HasGlyph(U'…'));
        }
    }
}

// Letters stay those of the locale's own face, which every locale shares.
TEST(SystemFontsTest, EnglishAndJapaneseSetLettersAlike) {
    SystemFonts fonts;
    for (const char32_t letter : {U'a', U'M', U'.', U'“'})
        EXPECT_FLOAT_EQ(FontLibrary::Get(Locale::English, FontWeight::Bold).Advance(letter),
                        FontLibrary::Get(Locale::Japanese, FontWeight::Bold).Advance(letter));
}

} // namespace
} // namespace Torv
