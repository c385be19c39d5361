/*
 * Builds themed surfaces and layout containers: panels, icons, banners, full-size overlays, rows,
 * columns and grids. Each Add function hangs a new named node under the given one, equips it with
 * components and returns one of them by reference for further set-up. Panels, banners and overlay
 * holes get their pictures through UISprite, which takes a bare name, while AddIcon takes a
 * complete address.
 */
#include "engine/scene/AssetCatalogue.h"
#include "ui/theme/Builders.h"

namespace Torv::Theme {
namespace {

struct PanelLook {
    const char* picture;
    float border;
    bool catchesPointer;
};

/// In the order of PanelStyle.
constexpr PanelLook k_panels[] = {{"Window", 48, true},   {"Card", 28, true},  {"Inset", 24, false}, {"Dark", 28, true},
                                  {"Rounded", 20, false}, {"Pill", 32, false}, {"Frame", 26, false}};

template <class T>
T& AddStack(Node& parent, std::string name, float spacing, std::optional<Vec2> size) {
    T& stack = parent.AddChild(std::move(name)).SetSize(size.value_or(Vec2{0, 0})).Add<T>(spacing);
    // Without a size the stack starts at zero and fits itself to its content on both axes. A given
    // size stays in force because fitting is off.
    stack.fit = size ? Fit::None : Fit::Both;
    return stack;
}

} // namespace

Sprite UISprite(const std::string& name) {
    return AssetCatalogue::Instance().LoadSprite("Sprite/UI/" + name + ".png");
}

Image& AddPanel(Node& parent, std::string name, Vec2 size, PanelStyle style) {
    const PanelLook& look = k_panels[static_cast<int>(style)];
    Node& node = parent.AddChild(std::move(name)).SetSize(size).SetHitArea(look.catchesPointer);
    return node.Add<Image>(UISprite(look.picture), look.border);
}

Image& AddIcon(Node& parent, std::string name, const std::string& address, float side) {
    Image& icon = parent.AddChild(std::move(name)).SetSize({side, side}).Add<Image>();
    icon.preserveAspect = true;
    icon.Load(address);
    return icon;
}

Label& AddBanner(Node& window, LiveText title, float width, Color color) {
    Node& banner = window.AddChild("Banner").SetAnchor({0.5f, 1}).SetAnchoredPosition({0, -6}).SetSize({width, 96});
    // Takes the banner out of any layout on the window, which would otherwise place it among the
    // content and override the anchor and position set above.
    banner.Add<LayoutElement>().ignore = true;
    banner.Add<Image>(UISprite("Banner"), 34).SetColor(color);
    // The size is left empty because the Stretch below sizes the label from the banner, less the
    // margins.
    Label& label = AddLabel(banner, "Title", std::move(title), {}, TextStyle::Heading);
    label.GetNode().Stretch(k_gapLarge, 15, k_gapLarge, 5);
    // AddLabel recorded sand as the colour behind the text, but here the banner's own colour lies
    // there.
    label.backdrop = color;
    return label;
}

Image& AddDimmer(Node& parent, std::string name) {
    Node& node = parent.AddChild(std::move(name)).Stretch();
    node.Add<Blocker>();
    return node.Add<Image>(k_dim);
}

HoleOverlay& AddSpotlight(Node& parent, std::string name) {
    Node& node = parent.AddChild(std::move(name)).Stretch();
    // The hole is a node of its own, and the opening follows it. No size or place is set for it
    // here.
    auto& overlay = node.Add<HoleOverlay>(node.AddChild("Hole"), k_dim);
    overlay.SetShape(UISprite("Rounded"), 20);
    return overlay;
}

HoleOverlay& AddWipe(Node& parent, std::string name) {
    Node& node = parent.AddChild(std::move(name)).Stretch();
    auto& overlay = node.Add<HoleOverlay>(node.AddChild("Hole").SetSize({256, 256}), k_ink);
    overlay.SetShape(UISprite("WipeHole"));
    // Stops the pointer inside the hole too, unlike the spotlight, which leaves this flag at its
    // default.
    overlay.holePassesPointer = false;
    return overlay;
}

RowLayout& AddRow(Node& parent, std::string name, float spacing, std::optional<Vec2> size) {
    return AddStack<RowLayout>(parent, std::move(name), spacing, size);
}

ColumnLayout& AddColumn(Node& parent, std::string name, float spacing, std::optional<Vec2> size) {
    return AddStack<ColumnLayout>(parent, std::move(name), spacing, size);
}

GridLayout& AddGrid(Node& parent, std::string name, Vec2 cellSize, int columns, float spacing) {
    auto& grid = parent.AddChild(std::move(name)).Add<GridLayout>(cellSize, Vec2{spacing, spacing}, columns);
    grid.fit = Fit::Both;
    return grid;
}

} // namespace Torv::Theme
