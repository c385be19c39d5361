/*
 * Lays out the options window, hidden at first, as a set of entries under a dimmer. Each option
 * component sits on a direct child of the window, because OptionMenu::Awake looks for options
 * among just those children; one placed deeper would be neither saved nor loaded. OnAttach has to
 * run before Awake, which uses the window and the close button set here.
 */
#include "ui/SortOrder.h"
#include "ui/options/OptionMenu.h"
#include "ui/theme/Builders.h"
#include "ui/widgets/TorvButton.h"

namespace Torv::App {
namespace {

using namespace Theme;

constexpr float k_rowWidth = 1000;
constexpr float k_rowHeight = k_touchSize;
constexpr float k_firstRowY = 358;
constexpr float k_controlWidth = 440;
/// The window's two lists, its mode and its size, side by side; their caption is short in every language.
constexpr float k_wideControlWidth = 560;
constexpr float k_footerY = -420;

/// A captioned row, counted from the top; gives the place of its control.
Node& AddOptionRow(Node& parent, const std::string& key, int index, float controlWidth = k_controlWidth) {
    Node& row = AddPanel(parent, key, {k_rowWidth, k_rowHeight}, PanelStyle::Inset).GetNode();
    // Row 0 is centred at 358, and each further row lies one row height and one small gap lower.
    // The index is the place on screen, not the order of the children.
    row.SetAnchoredPosition({0, k_firstRowY - static_cast<float>(index) * (k_rowHeight + k_gapSmall)});
    // Three large gaps come off the width: before the caption, between it and the control, and
    // after the control. The usual control leaves 1000 - 440 = 560 less those gaps.
    const Vec2 captionSize{k_rowWidth - controlWidth - 3 * k_gapLarge, k_rowHeight - k_gap};
    AddLabel(row, "Caption", UIText(key), captionSize)
        .SetAlign(TextAlign::Left)
        .GetNode()
        .Place({0, 0.5f}, {k_gapLarge, 0}, captionSize);
    return row.AddChild("Control").Place({1, 0.5f}, {-k_gapLarge, 0}, {controlWidth, k_rowHeight});
}

Slider& AddVolume(Node& parent, const std::string& key, int index, float initial) {
    Slider& slider = AddSlider(AddOptionRow(parent, key, index), "Slider", k_controlWidth);
    slider.SetValueWithoutNotify(initial);
    return slider;
}

template <class Option>
void AddSwitch(Node& window, const std::string& key, int index) {
    Node& entry = window.AddChild();
    Toggle& toggle = AddToggle(AddOptionRow(entry, key, index), "Toggle");
    // Half the spare width moves the centred toggle flush with the right edge of the control's
    // place.
    toggle.GetNode().SetAnchoredPosition({(k_controlWidth - k_touchSize) / 2, 0});
    entry.Add<Option>(toggle);
}

} // namespace

void OptionMenu::OnAttach() {
    // IsOpen reads whether this node is active, so the menu starts closed.
    m_rootObject =
        &AddDimmer(GetNode().Stretch(), "Options").GetNode().SetSortOrder(SortOrder::k_options).SetActive(false);
    Node& window = AddPanel(*m_rootObject, "Window", {1100, 960}).GetNode().SetAnchoredPosition({0, -12});
    m_optionWindowRect = &window;
    AddBanner(window, UIText("OptionTitle"));

    // The order of these children is the order of their keys in the save file.
    Node& audio = window.AddChild();
    Slider& master = AddVolume(audio, "OptionMasterVolume", 1, AudioManager::k_defaultMasterVolume);
    Slider& music = AddVolume(audio, "OptionBGMVolume", 2, 0.7f);
    audio.Add<AudioOption>(master, music, AddVolume(audio, "OptionSEVolume", 3, 1));

    AddSwitch<CustomNumberOption>(window, "OptionShortNumbers", 4);

    // Row 0 on screen, yet the third option in the save order: the two orders are independent.
    Node& language = window.AddChild();
    Dropdown& dropdown = AddDropdown(AddOptionRow(language, "OptionLanguage", 0), "Dropdown",
                                     {"日本語", "English", "简体中文", "繁體中文"}, k_controlWidth);
    Label& note = AddLabel(language, "InGameNote", UIText("OptionLanguageNote"), {660, 80}, TextStyle::Paragraph);
    // The note spans x from -495 to 165, and the close button, 320 wide about 340, starts at 180,
    // so both fit in the footer.
    note.SetFontSize(k_textSmall).SetAlign(TextAlign::Left).GetNode().SetAnchoredPosition({-165, k_footerY});
    language.Add<LanguageOption>(dropdown, note.GetNode(), m_deviceLocale);

    Node& display = window.AddChild();
    Node& lists = AddOptionRow(display, "OptionWindow", 5, k_wideControlWidth);
    // Two lists and one gap fill the 560. Shifted by half a list and half a gap, their outer edges
    // lie at -280 and 280.
    const float listWidth = (k_wideControlWidth - k_gap) / 2;
    Dropdown& mode = AddDropdown(lists, "Mode", {UIText("OptionWindowed"), UIText("OptionFullScreen")}, listWidth);
    mode.GetNode().SetAnchoredPosition({-(listWidth + k_gap) / 2, 0});
    Dropdown& size = AddDropdown(lists, "Size", {}, listWidth);
    size.GetNode().SetAnchoredPosition({(listWidth + k_gap) / 2, 0});
    display.Add<WindowModeOption>(mode, size);

    AddSwitch<DoubleClickOption>(window, "OptionTapTwice", 6);
    AddSwitch<VibrationOption>(window, "OptionVibration", 7);

    auto& close = AddButton<TorvButton>(window, "Close", UIText("CloseText"));
    close.m_clickSEKey = SEKey::BackButton;
    close.GetNode().SetAnchoredPosition({340, k_footerY});
    m_closeButton = &close;
}

} // namespace Torv::App
