#pragma once

#include "engine/widgets/Blocker.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/HoleOverlay.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "ui/theme/Theme.h"

/// Each Add… makes a named child at the centre of its parent. Move it with `GetNode().Place(…)` or `Stretch(…)`, or
/// leave that to the parent's layout.
namespace Torv {
class TorvButton;
}

namespace Torv::Theme {

/// The entry of the string table "UIText", following the locale.
LiveText UIText(std::string key);

/// The picture "Sprite/UI/<name>.png".
Sprite UISprite(const std::string& name);

// Surfaces

enum class PanelStyle {
    Window,  ///< Cream, with a heavy outline and a shadow. Keep content 40 units from its edge.
    Card,    ///< Near white, with a light outline; tint it for colour.
    Inset,   ///< A sunken area within a window.
    Dark,    ///< Brown, for light text over the town.
    Rounded, ///< Flat white, to tint.
    Pill,    ///< Flat white with round ends, to tint.
    Frame,   ///< A white rim only, to tint: rarity or selection.
};

/// Windows, cards and dark panels catch the pointer; the others let it through.
Image& AddPanel(Node& parent, std::string name, Vec2 size, PanelStyle style = PanelStyle::Window);
/// A picture that keeps its shape. The address may be empty, to load one later.
Image& AddIcon(Node& parent, std::string name, const std::string& address, float side);
/// A coloured title plate astride the top edge of a window.
Label& AddBanner(Node& window, LiveText title, float width = 520, Color color = k_gold);
/// Darkens the whole parent and blocks the pointer behind a modal window.
Image& AddDimmer(Node& parent, std::string name = "Dimmer");
/// A dimmer with a rounded hole that lets the pointer through; place its `Hole()`.
HoleOverlay& AddSpotlight(Node& parent, std::string name = "Spotlight");
/// An opaque cover with a house-shaped hole. Scaling `Hole()` to 0 closes it; at 15 the whole screen is open.
HoleOverlay& AddWipe(Node& parent, std::string name = "Wipe");

// Text

enum class TextStyle {
    Title,
    Heading,
    Body,
    Small,
    Paragraph, ///< Body size, wrapped, from the top left.
};

/// Dark text for light panels; centred and on one line unless a paragraph. It shrinks to fit its box.
Label& AddLabel(Node& parent, std::string name, LiveText text, Vec2 size, TextStyle style = TextStyle::Body);
/// Turns a label into light text for a dark panel.
Label& OnDark(Label& label);
/// Turns a label into light, outlined text that can stand over any picture.
Label& Outlined(Label& label, Color color = k_lightInk);

// Controls

enum class ButtonStyle { Primary, Secondary, Positive, Danger, Info };

inline const Vec2 k_buttonSize{320, 96};

/// Gives a control a button's looks in all states. Returns the child "Face", which sinks when pressed: put the
/// caption and icons there. The control's own node is left free for tweens.
Node& StyleAsButton(Selectable& control, ButtonStyle style);
/// Gives a control the looks of a tab. While it is not interactable it is the chosen tab, in the primary colour;
/// `cover`, a plain face over it, marks a tab that is not chosen. Put the caption on the returned face after this.
Node& StyleAsTab(Selectable& control, Node*& cover);
/// The label "Label" that fills a button's face.
Label& AddCaption(Node& face, LiveText text);

/// A tab with `StyleAsTab`'s looks and a caption; mark it with `ChooseTab`.
template <std::derived_from<Button> T = Button>
T& AddTab(Node& parent, std::string name, LiveText text, Vec2 size) {
    T& tab = parent.AddChild(std::move(name)).SetSize(size).Add<T>();
    Node* cover = nullptr;
    AddCaption(StyleAsTab(tab, cover), std::move(text));
    return tab;
}
/// The chosen tab of a row, which cannot be pressed, or one that is not chosen.
void ChooseTab(TorvButton& tab, bool isChosen);

/// `T` is Button or a subclass. The caption is `GetNode().GetInChildren<Label>()`.
template <std::derived_from<Button> T = Button>
T& AddButton(Node& parent, std::string name, LiveText text, ButtonStyle style = ButtonStyle::Primary,
             Vec2 size = k_buttonSize) {
    T& button = parent.AddChild(std::move(name)).SetSize(size).Add<T>();
    AddCaption(StyleAsButton(button, style), std::move(text));
    return button;
}

/// A white sign of the theme (Close, ArrowLeft, ArrowRight, ArrowUp, ArrowDown), in ink, on a button's face.
Image& AddSign(Node& face, const std::string& sign);

template <std::derived_from<Button> T = Button>
T& AddSignButton(Node& parent, std::string name, const std::string& sign, ButtonStyle style = ButtonStyle::Secondary) {
    T& button = parent.AddChild(std::move(name)).SetSize({k_touchSize, k_touchSize}).Add<T>();
    AddSign(StyleAsButton(button, style), sign);
    return button;
}

/// A check box with its caption to the right; all of it can be tapped.
Toggle& AddToggle(Node& parent, std::string name, LiveText text = {}, float width = k_touchSize);
/// The check that previews a facility's next level, alike wherever it stands: a gold pill with a box and a caption,
/// all of it a tap target. Its `on` child, a green pill with the box ticked, is shown while the preview is on.
struct LevelCheck {
    Node* node = nullptr;
    Node* on = nullptr;
};
LevelCheck AddLevelCheck(Node& parent, std::string name, LiveText caption, Vec2 size);
/// Recolour it later through the Image on its `Fill()`.
Bar& AddBar(Node& parent, std::string name, Vec2 size, Color color = k_green);
Slider& AddSlider(Node& parent, std::string name, float width, Color color = k_gold);
Dropdown& AddDropdown(Node& parent, std::string name, std::vector<LiveText> options, float width);
/// Without a background. Give its `Content()` a layout that fits its length.
ScrollView& AddScrollView(Node& parent, std::string name, Vec2 size, Axis axis = Axis::Vertical);
/// A vertical scroll view whose content is a column of full-width rows.
ScrollView& AddScrollList(Node& parent, std::string name, Vec2 size, float spacing = k_gapSmall);

// Layout. Without a size, the box takes that of its content.

RowLayout& AddRow(Node& parent, std::string name, float spacing = k_gap, std::optional<Vec2> size = {});
ColumnLayout& AddColumn(Node& parent, std::string name, float spacing = k_gap, std::optional<Vec2> size = {});
GridLayout& AddGrid(Node& parent, std::string name, Vec2 cellSize, int columns, float spacing = k_gap);

} // namespace Torv::Theme
