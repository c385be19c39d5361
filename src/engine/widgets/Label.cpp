/*
 * Turns a text source into parsed rich text, a cached layout and finally quads for letters and
 * icons. Refresh resolves the source again when the text or locale changes and drops the layout
 * only if the markup differs. Draw calls Layout first, and DrawLetters and DrawIcons then read
 * m_layout directly, so they must not run before it. The same cached layout serves fitting, link
 * lookup and the problem report.
 */
#include "engine/widgets/Label.h"

#include "engine/scene/AssetCatalogue.h"
#include "engine/widgets/Contrast.h"
#include "engine/widgets/Image.h"

#include <cmath>

namespace Torv {
namespace {

constexpr int k_largestGlyph = 384;

std::string IconAddress(const std::string& name) {
    return "Sprite/Icon/" + name + ".png";
}

std::string PathOf(const Node& node) {
    return node.Parent() ? PathOf(*node.Parent()) + "/" + node.Name() : node.Name();
}

} // namespace

void Label::OnAttach() {
    Localization::OnChanged().Subscribe([this] { Refresh(); }).AddTo(Life());
}

void Label::SetText(LiveText text) {
    m_source = std::move(text);
    Refresh();
}

void Label::Refresh() {
    std::string markup = m_source.Resolve();
    if (markup == m_markup)
        return;
    m_markup = std::move(markup);
    m_text = RichText::Parse(m_markup);
    m_layoutKey.reset();
}

Label& Label::SetFontSize(float size) {
    format.size = size;
    return *this;
}

Label& Label::SetAlign(TextAlign align, TextVerticalAlign vertical) {
    format.align = align;
    format.verticalAlign = vertical;
    return *this;
}

Typeface& Label::Face() const {
    return FontLibrary::Get(fontLocale.value_or(Localization::Current()), weight);
}

const TextLayout& Label::Layout() {
    const Vec2 size = GetNode().Size();
    // A side that follows the text is left unbounded; otherwise the text would be limited by the
    // very size it is about to set.
    const Vec2 box{Fits(fit, Axis::Horizontal) ? TextLayout::k_unbounded : size.x,
                   Fits(fit, Axis::Vertical) ? TextLayout::k_unbounded : size.y};
    // The key holds what the layout depends on besides the text, for which Refresh clears it. The
    // typeface belongs in it because a locale change can swap the face while the markup stays the
    // same.
    if (const LayoutKey key{format, box, &Face()}; key != m_layoutKey) {
        m_layout = TextLayout::Build(m_text, Face(), format, box);
        m_layoutKey = key;
    }
    return m_layout;
}

Vec2 Label::PreferredSize() {
    const Vec2 box{format.wrap ? GetNode().Size().x : TextLayout::k_unbounded, TextLayout::k_unbounded};
    // Built afresh, so the cached layout is left as it was.
    return TextLayout::Build(m_text, Face(), format, box).extent;
}

void Label::Arrange() {
    if (fit != Fit::None)
        FitNode(GetNode(), fit, Layout().extent);
}

int Label::LinkIndexAt(Vec2 screenPosition) {
    // Layout positions count from the rectangle's lower left corner, so the local point is moved
    // to that origin.
    return Layout().LinkAt(m_text, GetNode().ScreenToLocal(screenPosition) - GetNode().LocalRect().Min());
}

std::vector<std::string> Label::Problems() {
    std::vector<std::string> problems;
    if (Layout().overflows)
        problems.push_back(fmt::format("\"{}\" needs {:.0f} x {:.0f} but has {:.0f} x {:.0f}", m_text.Plain(),
                                       m_layout.extent.x, m_layout.extent.y, GetNode().Size().x, GetNode().Size().y));
    // Icons and line breaks need no glyph. A missing character is reported for each place it
    // occurs.
    for (const RichCharacter& character : m_text.characters)
        if (character.sprite < 0 && character.code != '\n' && !Face().HasGlyph(character.code))
            problems.push_back(fmt::format("no glyph for U+{:04X}", static_cast<std::uint32_t>(character.code)));
    for (const std::string& name : m_text.sprites)
        if (!AssetCatalogue::Instance().HasSprite(IconAddress(name)))
            problems.push_back(fmt::format("no icon \"{}\"", name));
    return problems;
}

bool Label::IsVisible(const PlacedCharacter& placed) const {
    return !visibleCharacters || placed.index < *visibleCharacters;
}

void Label::Draw(DrawList& list) {
    if (GetColor().a <= 0 || Layout().characters.empty())
        return;
    // The outline is a full pass beneath the letters, so it covers no neighbouring letter.
    if (outlineWidth > 0)
        DrawLetters(list, true);
    DrawLetters(list, false);
    DrawIcons(list);
}

void Label::DrawLetters(DrawList& list, bool outline) {
    const Transform& transform = list.GetState().transform;
    const float density = list.PixelsPerUnit();
    // A scale of 1.1 becomes ceil(4.39) / 4 = 1.25 below. A scale a hair above 1 still gives 1,
    // because the 0.01 absorbs rounding noise.
    const float scale = std::hypot(transform.yAxis.x, transform.yAxis.y);
    if (scale <= 0)
        return;
    // Scales are rounded up to quarters, so that a scaling tween does not rasterise the text anew in every frame.
    const float wanted = m_layout.fontSize * density * std::max(0.5f, std::ceil(scale * 4 - 0.01f) / 4);
    const int pixelSize = static_cast<int>(std::clamp(std::round(wanted), 1.0f, float{k_largestGlyph}));
    // Unscaled, upright text is copied pixel for pixel, which keeps it sharp.
    const bool snaps = transform.xAxis == Vec2{1, 0} && transform.yAxis == Vec2{0, 1} && wanted <= k_largestGlyph;
    // Quads are in local units and the transform scales them afterwards. Font size 40 at density 2
    // and scale 1.1 is rasterised at 100 pixels, so one pixel is 0.4 units. Past the largest glyph
    // size, the capped picture is stretched by the same formula.
    const float unitsPerPixel = snaps ? 1 / density : m_layout.fontSize / static_cast<float>(pixelSize);
    // At least one pixel, so that a thin outline does not vanish.
    const int grow = outline ? std::max(1, static_cast<int>(std::lround(outlineWidth / unitsPerPixel))) : 0;
    const Vec2 origin = GetNode().LocalRect().Min() - Vec2{0, TextLayout::k_baselineDrop * m_layout.fontSize};

    Typeface& face = Face();
    for (const PlacedCharacter& placed : m_layout.characters) {
        const RichCharacter& character = m_text.characters[placed.index];
        if (character.sprite >= 0 || !IsVisible(placed))
            continue;
        const Glyph glyph = face.Rasterize(character.code, pixelSize, grow);
        if (!glyph.texture)
            continue;
        const Vec2 size = Vec2(glyph.region.width, glyph.region.height) * unitsPerPixel;
        // The glyph's left and top lead to its upper left corner; taking off the height gives the
        // lower left one that the rectangle needs.
        Vec2 corner = origin + placed.position + Vec2{glyph.left, glyph.top} * unitsPerPixel - Vec2{0, size.y};
        if (snaps) {
            // Snapping requires an unscaled, upright transform, so the correction found on the
            // screen can be added to the local corner as it is. A pixel position of 10.4 goes to
            // 10 and 10.5 to 11.
            const Vec2 pixel = WorldToScreen(transform.Apply(corner)) * density;
            // The bias keeps the letters of a line together when their baseline falls between two pixels.
            corner += (Vec2{std::floor(pixel.x + 0.51f), std::floor(pixel.y + 0.51f)} - pixel) / density;
        }
        Color color = GetColor();
        if (outline) {
            // Multiplied by the label's alpha, so that outline and letters fade together.
            color = outlineColor.WithAlpha(outlineColor.a * color.a);
        } else if (character.color) {
            // Only tag colours are shaded; the label's own colour is drawn as set.
            const Color tagged = backdrop ? ReadableOn(*character.color, *backdrop) : *character.color;
            color = tagged.WithAlpha(tagged.a * color.a);
        }
        list.AddQuad(Rect::FromMinMax(corner, corner + size), glyph.texture, glyph.region, color);
    }
}

void Label::DrawIcons(DrawList& list) {
    const Vec2 origin = GetNode().LocalRect().Min();
    for (const PlacedCharacter& placed : m_layout.characters) {
        const int index = m_text.characters[placed.index].sprite;
        if (index < 0 || !IsVisible(placed))
            continue;
        const Sprite sprite = AssetCatalogue::Instance().LoadSprite(IconAddress(m_text.sprites[index]));
        // The placed width is the icon's whole advance, of which the picture takes a fixed share;
        // the rest is split between both sides.
        const float side = placed.width * (TextLayout::k_spriteSize / TextLayout::k_spriteAdvance);
        const Vec2 left = origin + placed.position + Vec2{(placed.width - side) / 2, 0};
        const Rect cell{left.x, left.y - side / 2, side, side};
        list.AddSprite(FitInside(cell, sprite), sprite, Color{}.WithAlpha(GetColor().a));
    }
}

std::vector<std::string> FindTextProblems(const Node& root) {
    std::vector<std::string> lines;
    for (Label* label : root.GetAllInChildren<Label>())
        if (label->IsActiveAndEnabled())
            for (const std::string& problem : label->Problems())
                lines.push_back(PathOf(label->GetNode()) + ": " + problem);
    return lines;
}

} // namespace Torv
