/*
 * Puts the theme's controls together from nodes, pictures and engine widgets. Looks that depend on
 * a control's state are repainted by a handler on its state stream, which is tied to the control's
 * Life because it holds references to the control's own parts. StyleAsButton and StyleAsTab return
 * the face that captions and signs then go on, and AddDropdown and AddSlider build on the smaller
 * functions.
 */
#include "ui/theme/Builders.h"
#include "ui/widgets/TorvButton.h"

namespace Torv::Theme {
namespace {

/// In the order of ButtonStyle.
constexpr const char* k_buttonPictures[] = {"ButtonPrimary", "ButtonSecondary", "ButtonPositive", "ButtonDanger",
                                            "ButtonInfo"};
constexpr float k_buttonBorder = 36;
/// A button's lip and shadow lie below its face, so what stands on the face is raised by this much.
constexpr float k_faceLift = 6;
constexpr float k_scrollbarBreadth = 16;

/// Makes `part` answer the pointer, and fades the whole control while it is disabled.
void FollowState(Selectable& control, Node& part) {
    // The children are read anew at each change, so a part added after this call fades as well.
    // The scale goes to the given part and what hangs below it.
    const auto show = [&control, &part](ControlState state) {
        part.SetScale(state == ControlState::Hovered ? 1.08f : state == ControlState::Pressed ? 0.94f : 1);
        for (Node* child : control.GetNode().Children())
            child->SetOpacity(state == ControlState::Disabled ? 0.5f : 1);
    };
    control.OnStateChanged().Subscribe(show).AddTo(control.Life());
}

// Handed to the Dropdown as its maker of entries. The width of 0 is left to the list's column,
// which stretches its rows. Whether an entry is chosen is fixed when it is made: a chosen plate
// stays gold, and the others are clear in the normal state.
Button& AddDropdownEntry(Node& list, const LiveText& text, bool isChosen) {
    Image& plate = AddPanel(list, "Entry", {0, k_touchSize}, PanelStyle::Rounded);
    Button& entry = plate.GetNode().Add<Button>();
    const auto show = [&plate, isChosen](ControlState state) {
        plate.SetColor(isChosen ? k_gold : k_sand.WithAlpha(state == ControlState::Normal ? 0 : 1));
    };
    entry.OnStateChanged().Subscribe(show).AddTo(entry.Life());
    AddLabel(plate.GetNode(), "Label", text, {}).SetAlign(TextAlign::Left).GetNode().Stretch(k_gap, 0, k_gap, 0);
    return entry;
}

} // namespace

Node& StyleAsButton(Selectable& control, ButtonStyle style) {
    Node& face = control.GetNode().AddChild("Face").Stretch();
    // Starts without a sprite; the handler below sets it from the state reported.
    Image& image = face.Add<Image>(Sprite{}, k_buttonBorder);
    const auto show = [&face, &image, style](ControlState state) {
        using enum ControlState;
        // Disabled has one picture for all styles. Otherwise the style's number is the index, so
        // Danger, 3, gives ButtonDanger.
        image.SetSprite(UISprite(state == Disabled ? "ButtonDisabled" : k_buttonPictures[static_cast<int>(style)]));
        image.SetColor(state == Pressed ? Color::FromRgb(0xE4DDD4) : Color{});
        face.SetOpacity(state == Disabled ? 0.7f : 1);
        face.SetAnchoredPosition({0, state == Pressed ? -4 : state == Hovered ? 3 : 0});
    };
    control.OnStateChanged().Subscribe(show).AddTo(control.Life());
    return face;
}

Node& StyleAsTab(Selectable& control, Node*& cover) {
    Node& face = control.GetNode().AddChild("Face").Stretch();
    Image& image = face.Add<Image>(UISprite(k_buttonPictures[static_cast<int>(ButtonStyle::Primary)]), k_buttonBorder);
    // The chosen tab cannot be pressed, yet it is the one that stands out: it never takes the disabled look.
    const auto show = [&face, &image](ControlState state) {
        using enum ControlState;
        image.SetColor(state == Pressed ? Color::FromRgb(0xE4DDD4) : Color{});
        face.SetAnchoredPosition({0, state == Pressed ? -4 : state == Hovered ? 3 : 0});
    };
    control.OnStateChanged().Subscribe(show).AddTo(control.Life());
    // A child of the face, so it sinks with it, and shown until ChooseTab hides it. ChooseTab
    // finds it by the path Face/Unchosen, so both names must match.
    cover = &face.AddChild("Unchosen").Stretch();
    cover->Add<Image>(UISprite(k_buttonPictures[static_cast<int>(ButtonStyle::Secondary)]), k_buttonBorder);
    return face;
}

void ChooseTab(TorvButton& tab, bool isChosen) {
    if (Node* cover = tab.GetNode().Find("Face/Unchosen"))
        cover->SetActive(!isChosen);
    tab.SetAvailable(!isChosen);
}

Label& AddCaption(Node& face, LiveText text) {
    Label& label = AddLabel(face, "Label", std::move(text), {});
    label.format.wrap = true;
    label.format.lineHeight = 1.1f;
    // The insets run left, bottom, right, top. The bottom gets 9 more than the small gap and the
    // top 3 less, which moves the caption's centre up by (9 + 3) / 2 = 6, the face lift.
    label.GetNode().Stretch(k_gap, k_gapSmall + k_faceLift * 1.5f, k_gap, k_gapSmall - k_faceLift / 2);
    return label;
}

Image& AddSign(Node& face, const std::string& sign) {
    Image& image =
        face.AddChild("Sign").SetSize({44, 44}).SetAnchoredPosition({0, k_faceLift}).Add<Image>(UISprite(sign));
    image.SetColor(k_ink);
    return image;
}

Toggle& AddToggle(Node& parent, std::string name, LiveText text, float width) {
    Node& node = parent.AddChild(std::move(name)).SetSize({width, k_touchSize});
    Node& box = node.AddChild("Box").SetAnchor({0, 0.5f}).SetAnchoredPosition({32, 0}).SetSize({64, 64});
    box.Add<Image>(UISprite("CheckBox"));
    Node& mark = box.AddChild("Mark").SetSize({64, 64}).SetAnchoredPosition({3, 3});
    mark.Add<Image>(UISprite("Check"));
    AddLabel(node, "Label", std::move(text), {}).SetAlign(TextAlign::Left).GetNode().Stretch(64 + k_gap, 0, 0, 0);
    Toggle& toggle = node.Add<Toggle>(&mark);
    FollowState(toggle, box);
    return toggle;
}

LevelCheck AddLevelCheck(Node& parent, std::string name, LiveText caption, Vec2 size) {
    constexpr float k_boxSide = 60;
    constexpr float k_boxLeft = 14;
    // The pills and boxes let the pointer through, so the node itself takes the tap.
    Node& node = parent.AddChild(std::move(name)).SetSize(size).SetHitArea(true);
    // Gives back the box, not the face: the mark goes into the box, and the On face is fetched by
    // name further down.
    const auto addFace = [](Node& under, const char* faceName, Color color) -> Node& {
        Node& face = under.AddChild(faceName).Stretch();
        Image& back = AddPanel(face, "Back", {}, PanelStyle::Pill);
        back.SetColor(color);
        back.GetNode().Stretch();
        Node& box = AddPanel(face, "Box", {k_boxSide, k_boxSide}, PanelStyle::Inset).GetNode();
        box.Place({0, 0.5f}, {k_boxLeft, 0}, {k_boxSide, k_boxSide});
        return box;
    };
    addFace(node, "Off", k_gold);
    // Added after Off, to lie over it. Off stays active, so switching On alone changes the look.
    Node& ticked = addFace(node, "On", k_green);
    AddIcon(ticked, "Mark", "Sprite/UI/Check.png", 48).SetColor(k_ink);
    Node& on = *node.Find("On");
    on.SetActive(false);
    Label& label = AddLabel(node, "Caption", std::move(caption), {}, TextStyle::Small);
    label.SetAlign(TextAlign::Left);
    label.GetNode().Stretch(k_boxLeft + k_boxSide + 18, 8, 20, 8);
    return {&node, &on};
}

Bar& AddBar(Node& parent, std::string name, Vec2 size, Color color) {
    constexpr float k_trackRadius = 20;
    // Fits the round ends to the thinner side. For a bar 32 thick the scale is 0.8: the track's
    // border becomes 16, half of 32, and the fill, inset by 3.2, gets 12.8, half of the 25.6 left
    // to it.
    const float scale = std::min(size.x, size.y) / 2 / k_trackRadius;
    Node& node = parent.AddChild(std::move(name)).SetSize(size);
    node.Add<Image>(UISprite("Track"), k_trackRadius).borderScale = scale;
    Node& fill = node.AddChild("Inside").Stretch(4 * scale).AddChild("Fill");
    Image& image = fill.Add<Image>(UISprite("Fill"), 16);
    image.borderScale = scale;
    image.SetColor(color);
    return node.Add<Bar>(fill, size.x >= size.y ? Axis::Horizontal : Axis::Vertical);
}

Slider& AddSlider(Node& parent, std::string name, float width, Color color) {
    constexpr float k_barHeight = 32;
    constexpr float k_knobSide = 64;
    constexpr float k_margin = (k_touchSize - k_barHeight) / 2;
    Node& node = parent.AddChild(std::move(name)).SetSize({width, k_touchSize});
    Bar& bar = AddBar(node, "Bar", {width, k_barHeight}, color);
    bar.GetNode().Stretch(k_gapSmall, k_margin, k_gapSmall, k_margin);
    // Inset by half a knob, so a knob centred at either end stays within the control: at a width
    // of 440 its centre runs from 32 to 408.
    Node& travel = node.AddChild("Travel").Stretch(k_knobSide / 2, 0, k_knobSide / 2, 0);
    Node& knob = travel.AddChild("Knob").SetSize({k_knobSide, k_knobSide});
    knob.Add<Image>(UISprite("Knob"));
    Slider& slider = node.Add<Slider>(bar, knob);
    FollowState(slider, knob);
    return slider;
}

Dropdown& AddDropdown(Node& parent, std::string name, std::vector<LiveText> options, float width) {
    Node& node = parent.AddChild(std::move(name)).SetSize({width, k_touchSize});
    Node& list = AddPanel(node, "List", {}, PanelStyle::Card).GetNode();
    auto& column = list.Add<ColumnLayout>();
    column.padding = {12, 20, 12, 12};
    column.stretch = true;
    column.fit = Fit::Height;

    Label& caption = AddLabel(node, "Label", {}, {}).SetAlign(TextAlign::Left);
    // The Dropdown takes the caption and the list, so both must exist first, while the face can
    // only be made once the Dropdown is there. The caption therefore starts on the node and moves
    // to the face afterwards.
    Dropdown& dropdown = node.Add<Dropdown>(caption, list, AddDropdownEntry);
    Node& face = StyleAsButton(dropdown, ButtonStyle::Secondary);
    caption.GetNode().SetParent(face, false);
    // The bottom inset of 12 raises the text's centre by 6. The 72 on the right clears the arrow,
    // which takes up 22 + 40 = 62.
    caption.GetNode().Stretch(28, 2 * k_faceLift, 72, 0);
    AddSign(face, "ArrowDown").GetNode().Place({1, 0.5f}, {-22, k_faceLift}, {40, 40});
    dropdown.SetOptions(std::move(options));
    return dropdown;
}

ScrollView& AddScrollView(Node& parent, std::string name, Vec2 size, Axis axis) {
    const bool isVertical = axis == Axis::Vertical;
    constexpr float k_gutter = k_scrollbarBreadth + k_gapSmall;
    Node& node = parent.AddChild(std::move(name)).SetSize(size);
    ScrollView& view = node.Add<ScrollView>(axis);
    // The viewport gives up the bar's 16 and a small gap, on the right for a vertical view and at
    // the bottom for a horizontal one, so the content does not run under the bar.
    view.Viewport().Stretch(0, isVertical ? 0 : k_gutter, isVertical ? k_gutter : 0, 0);

    Image& track = AddPanel(node, "Scrollbar", {}, PanelStyle::Pill);
    track.SetColor(k_tan);
    if (isVertical)
        track.GetNode().SetAnchors({1, 0}, {1, 1}).SetPivot({1, 0.5f}).SetSizeDelta({k_scrollbarBreadth, 0});
    else
        track.GetNode().SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetSizeDelta({0, k_scrollbarBreadth});
    Image& thumb = AddPanel(track.GetNode(), "Thumb", {}, PanelStyle::Pill);
    thumb.SetColor(k_wood);
    view.SetScrollbar(track.GetNode(), thumb.GetNode());
    return view;
}

ScrollView& AddScrollList(Node& parent, std::string name, Vec2 size, float spacing) {
    ScrollView& view = AddScrollView(parent, std::move(name), size);
    auto& column = view.Content().Add<ColumnLayout>(spacing);
    column.stretch = true;
    // The content's height follows its rows, which gives the view its length to scroll.
    column.fit = Fit::Height;
    return view;
}

} // namespace Torv::Theme
