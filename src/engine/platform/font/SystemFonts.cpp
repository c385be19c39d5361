#include "engine/platform/font/SystemFonts.h"

#include "engine/runtime/Log.h"

#include <SDL_ttf.h>

namespace Torv {
namespace {

/// Where distributions put the font collections.
constexpr const char* k_folders[] = {"/usr/share/fonts/opentype/noto", "/usr/share/fonts/noto-cjk",
                                     "/usr/share/fonts/google-noto-sans-cjk-fonts"};
/// Advances are measured once, at a size at which rounding to pixels does not matter.
constexpr int k_measuringSize = 1000;

using FontPointer = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

/// The face's place in the collection. Every face has the same Latin letters.
int FaceIndex(Locale locale) {
    return locale == Locale::SimplifiedChinese ? 2 : locale == Locale::TraditionalChinese ? 3 : 0;
}

FontPointer Open(int faceIndex, FontWeight weight) {
    const char* file = weight == FontWeight::Bold ? "NotoSansCJK-Bold.ttc" : "NotoSansCJK-Regular.ttc";
    for (const char* folder : k_folders) {
        const std::filesystem::path path = std::filesystem::path(folder) / file;
        if (TTF_Font* font = TTF_OpenFontIndex(path.c_str(), k_measuringSize, faceIndex))
            return {font, TTF_CloseFont};
    }
    Log::Error("Cannot open the font {}: install fonts-noto-cjk", file);
    return {nullptr, TTF_CloseFont};
}

/// The CJK faces set signs such as "…" and "×" a full em wide, as Japanese and Chinese text wants them; English text
/// takes those from a Latin face, where they sit on the baseline and are as wide as a letter.
FontPointer OpenLatin(FontWeight weight) {
    const char* file = weight == FontWeight::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    const std::filesystem::path path = std::filesystem::path("/usr/share/fonts/truetype/dejavu") / file;
    if (TTF_Font* font = TTF_OpenFont(path.c_str(), k_measuringSize))
        return {font, TTF_CloseFont};
    Log::Error("Cannot open the font {}: install fonts-dejavu-core", file);
    return {nullptr, TTF_CloseFont};
}

/// A rendered character cut down to its ink and a clear rim, and where that lay in the rendering.
struct Ink {
    Bitmap picture;
    int x = 0;
    int y = 0;
};

Ink Render(TTF_Font* font, char32_t character) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface)
        return {};
    const auto alpha = [&](int x, int y) {
        const auto* row = static_cast<const std::byte*>(surface->pixels) + y * surface->pitch;
        return static_cast<std::uint8_t>(reinterpret_cast<const Uint32*>(row)[x] >> 24);
    };
    int left = surface->w, right = -1, top = surface->h, bottom = -1;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (alpha(x, y) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    if (right < 0)
        return {};
    Ink ink{Bitmap(right - left + 3, bottom - top + 3, {255, 255, 255, 0}), left - 1, top - 1};
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            ink.picture.At(x - ink.x, y - ink.y).a = alpha(x, y);
    return ink;
}

/// One size of one font, which SDL_ttf keeps per font object.
class SizedFont {
public:
    explicit SizedFont(FontPointer font) : m_font(std::move(font)) {
        TTF_SetFontHinting(m_font.get(), TTF_HINTING_LIGHT);
    }

    bool Provides(char32_t character) const { return TTF_GlyphIsProvided32(m_font.get(), character) != 0; }

    /// In ems.
    float Advance(char32_t character) {
        int advance = 0;
        TTF_GlyphMetrics32(At(k_measuringSize, 0), character, nullptr, nullptr, nullptr, nullptr, &advance);
        return static_cast<float>(advance) / k_measuringSize;
    }

    TTF_Font* At(int pixelSize, int outline) {
        if (std::exchange(m_pixelSize, pixelSize) != pixelSize)
            TTF_SetFontSize(m_font.get(), pixelSize);
        if (TTF_GetFontOutline(m_font.get()) != outline)
            TTF_SetFontOutline(m_font.get(), outline);
        return m_font.get();
    }

private:
    FontPointer m_font;
    int m_pixelSize = k_measuringSize;
};

class SystemTypeface final : public Typeface {
public:
    /// With a `latin` font, the signs that `font` sets a full em wide come from that one where it has them.
    SystemTypeface(FontPointer font, FontPointer latin, int id, GlyphAtlas& atlas)
        : m_font(std::move(font)), m_id(id), m_atlas(atlas) {
        if (latin)
            m_latin.emplace(std::move(latin));
    }

    bool HasGlyph(char32_t character) override { return m_font.Provides(character); }

    float Advance(char32_t character) override { return Look(character).advance; }

    Glyph Rasterize(char32_t character, int pixelSize, int outline) override {
        const std::uint64_t key =
            std::uint64_t(m_id) << 56 | std::uint64_t(outline) << 40 | std::uint64_t(pixelSize) << 24 | character;
        if (const Glyph* known = m_atlas.Find(key))
            return *known;
        SizedFont& source = *Look(character).font;
        if (outline > 0) {
            // An outline is centred on the letter that it surrounds.
            const Glyph plain = Rasterize(character, pixelSize, 0);
            const Ink ink = Render(source.At(pixelSize, outline), character);
            return m_atlas.Add(key, ink.picture,
                               plain.left - static_cast<float>(ink.picture.width - plain.region.width) / 2,
                               plain.top + static_cast<float>(ink.picture.height - plain.region.height) / 2);
        }
        TTF_Font* font = source.At(pixelSize, 0);
        int minX = 0, maxY = 0;
        TTF_GlyphMetrics32(font, character, &minX, nullptr, nullptr, &maxY, nullptr);
        const Ink ink = Render(font, character);
        // The rendering grows where the ink reaches left of the pen or above the ascent.
        return m_atlas.Add(key, ink.picture, static_cast<float>(ink.x + std::min(minX, 0)),
                           static_cast<float>(std::max(TTF_FontAscent(font), maxY) - ink.y));
    }

private:
    struct Choice {
        SizedFont* font;
        float advance;
    };

    /// Which font draws the character, and how far it moves the pen.
    Choice Look(char32_t character) {
        const auto [entry, isNew] = m_choices.try_emplace(character);
        if (isNew) {
            entry->second = {&m_font, m_font.Advance(character)};
            if (m_latin && entry->second.advance >= k_fullWidth && m_latin->Provides(character))
                entry->second = {&*m_latin, m_latin->Advance(character)};
        }
        return entry->second;
    }

    static constexpr float k_fullWidth = 0.9f;

    SizedFont m_font;
    std::optional<SizedFont> m_latin;
    int m_id;
    GlyphAtlas& m_atlas;
    std::unordered_map<char32_t, Choice> m_choices;
};

} // namespace

SystemFonts::SystemFonts() {
    if (TTF_Init() != 0)
        Log::Error("Cannot start the font renderer: {}", TTF_GetError());
}

SystemFonts::~SystemFonts() {
    m_faces.clear();
    TTF_Quit();
}

Typeface* SystemFonts::Find(Locale locale, FontWeight weight) {
    const int id = static_cast<int>(locale) * 2 + static_cast<int>(weight);
    const auto [entry, isNew] = m_faces.try_emplace(id);
    if (isNew)
        if (FontPointer font = Open(FaceIndex(locale), weight))
            entry->second = std::make_unique<SystemTypeface>(
                std::move(font), locale == Locale::English ? OpenLatin(weight) : FontPointer(nullptr, TTF_CloseFont),
                id, m_atlas);
    return entry->second.get();
}

} // namespace Torv
