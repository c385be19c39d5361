#pragma once

#include "engine/scene/DrawList.h"
#include "engine/text/LiveText.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Typeface.h"

namespace Torv {

/// Rich text inside its node's rectangle. <sprite name="X"> shows the picture "Sprite/Icon/X.png".
/// Colour tags replace the label's colour but keep its alpha.
class Label : public Graphic, public ILayoutController {
public:
    TextFormat format;
    FontWeight weight = FontWeight::Bold;
    /// Which sides of the node follow the text. A wrapping label should fit its height only.
    Fit fit = Fit::None;
    /// In units; zero for none.
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
    /// The colour behind the text. When set, tag colours are shaded until they are readable on it.
    std::optional<Color> backdrop;
    /// Uses this locale's typeface whichever is selected.
    std::optional<Locale> fontLocale;
    /// Only this many characters are drawn, each where it stands in the whole text.
    std::optional<int> visibleCharacters;
    /// A passing effect, such as a number that pops up and flies off: it may stand over other texts for a moment.
    bool isPassing = false;

    explicit Label(LiveText text = {}) { SetText(std::move(text)); }

    /// With its tags.
    const std::string& Text() const { return m_markup; }
    /// Where the text comes from: a recipe is followed again after each change of locale.
    const LiveText& Source() const { return m_source; }
    void SetText(LiveText text);
    const RichText& Parsed() const { return m_text; }

    Label& SetFontSize(float size);
    Label& SetAlign(TextAlign align, TextVerticalAlign vertical = TextVerticalAlign::Middle);

    /// Up to date with the text, the format and the node's size.
    const TextLayout& Layout();
    /// The size of the unshrunk text, wrapped at the node's width if it wraps.
    Vec2 PreferredSize();

    /// The index of the link at a screen position, or -1.
    int LinkIndexAt(Vec2 screenPosition);
    const std::string& LinkId(int index) const { return m_text.links.at(index); }

    /// What a reader would find wrong: overflow, characters the typeface lacks, icons without a picture.
    std::vector<std::string> Problems();

    void Arrange() override;

protected:
    void OnAttach() override;
    void LateUpdate() override { Arrange(); }
    void Draw(DrawList& list) override;

private:
    struct LayoutKey {
        TextFormat format;
        Vec2 box;
        const Typeface* typeface;
        bool operator==(const LayoutKey&) const = default;
    };

    void Refresh();
    Typeface& Face() const;
    bool IsVisible(const PlacedCharacter& placed) const;
    void DrawLetters(DrawList& list, bool outline);
    void DrawIcons(DrawList& list);

    LiveText m_source;
    std::string m_markup;
    RichText m_text;
    TextLayout m_layout;
    std::optional<LayoutKey> m_layoutKey;
};

/// The problems of every label shown at or below `root`, one line each, starting with the node's path.
std::vector<std::string> FindTextProblems(const Node& root);

} // namespace Torv
