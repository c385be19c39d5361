// The shared widgets on one window, in every locale: the states of a button, a toggle, a slider, a dropdown, a scroll
// list and wrapped rich text with icons. What a change to a widget breaks shows here first.

#include "Gallery.h"

#include "engine/scene/SceneManager.h"
#include "ui/theme/Builders.h"

namespace Torv {
namespace {

using namespace Theme;

/// The texts of the tour, by locale: a tool of our own needs no entries in the game's tables.
struct Texts {
    const char* title;
    const char* normal;
    const char* hovered;
    const char* pressed;
    const char* disabled;
    const char* toggle;
    const char* volume;
    std::array<const char*, 3> speeds;
    const char* row;
    const char* paragraph;
};

const Texts& TextsFor(Locale locale) {
    static const std::array<Texts, 4> texts{{
        {"ウィジェット",
         "通常",
         "ホバー",
         "押下",
         "無効",
         "効果音を鳴らす",
         "音量",
         {"ふつう", "はやい", "とてもはやい"},
         "行",
         "<color=#2E7D32>工場</color>は作業が終わるたびに<sprite name=\"Coin\">お金を生み、"
         "<sprite name=\"Energy\">エネルギーを使って<sprite name=\"Parts\">部品を作ります。"
         "ステージの終わりまでに目標金額を稼ぎ、ショップで新しいアイテムを手に入れましょう。"},
        {"Widgets",
         "Normal",
         "Hovered",
         "Pressed",
         "Disabled",
         "Play sound effects",
         "Volume",
         {"Normal", "Fast", "Very fast"},
         "Row",
         "Each time a <color=#2E7D32>factory</color> finishes its work it earns <sprite name=\"Coin\"> money, "
         "and it turns <sprite name=\"Energy\"> energy into <sprite name=\"Parts\"> parts. Earn the target before "
         "the stage ends, then spend your tokens in the shop on new items."},
        {"控件",
         "普通",
         "悬停",
         "按下",
         "禁用",
         "播放音效",
         "音量",
         {"普通", "快速", "非常快"},
         "行",
         "<color=#2E7D32>工厂</color>每完成一次工作就会赚取<sprite name=\"Coin\">金钱，"
         "并消耗<sprite name=\"Energy\">能量制造<sprite name=\"Parts\">零件。"
         "在关卡结束前赚到目标金额，然后在商店里用代币购买新道具。"},
        {"控制項",
         "一般",
         "懸停",
         "按下",
         "停用",
         "播放音效",
         "音量",
         {"一般", "快速", "非常快"},
         "行",
         "<color=#2E7D32>工廠</color>每完成一次工作就會賺取<sprite name=\"Coin\">金錢，"
         "並消耗<sprite name=\"Energy\">能源製造<sprite name=\"Parts\">零件。"
         "在關卡結束前賺到目標金額，然後在商店裡用代幣購買新道具。"},
    }};
    return texts.at(static_cast<std::size_t>(locale));
}

/// One of the texts, following the locale as the game's own texts do.
LiveText Live(const char* Texts::* field) {
    return [field] { return std::string(TextsFor(Localization::Current()).*field); };
}

LiveText Speed(std::size_t index) {
    return [index] { return std::string(TextsFor(Localization::Current()).speeds.at(index)); };
}

/// Builds the window and returns the button that the pointer should press.
Button& BuildWindow(Node& root) {
    Node& window = AddPanel(root, "WidgetsWindow", {1600, 900}).GetNode();
    AddBanner(window, Live(&Texts::title));

    Node& left = window.AddChild("Controls").Place({0, 1}, {64, -96}, {680, 720});
    auto& column = left.Add<ColumnLayout>(k_gapLarge);
    column.alignment = {0, 1};

    // One pointer cannot both hover a button and press another. Enter reaches every ancestor of what it hits, so the
    // pressed button is a child of the hovered one, set beside it.
    Node& buttons = left.AddChild("Buttons").SetSize({680, 2 * 96 + k_gap});
    Button& normal = AddButton(buttons, "Normal", Live(&Texts::normal), ButtonStyle::Primary, {320, 96});
    normal.GetNode().Place({0, 1}, {0, 0}, {320, 96});
    Button& hovered = AddButton(buttons, "Hovered", Live(&Texts::hovered), ButtonStyle::Primary, {320, 96});
    hovered.GetNode().Place({1, 1}, {0, 0}, {320, 96});
    Button& pressed = AddButton(hovered.GetNode(), "Pressed", Live(&Texts::pressed), ButtonStyle::Primary, {320, 96});
    pressed.GetNode().Place({1, 1}, {0, -96 - k_gap}, {320, 96});
    Button& disabled = AddButton(buttons, "Disabled", Live(&Texts::disabled), ButtonStyle::Primary, {320, 96});
    disabled.GetNode().Place({0, 0}, {0, 0}, {320, 96});
    disabled.SetInteractable(false);

    AddToggle(left, "Toggle", Live(&Texts::toggle), 680).SetIsOnWithoutNotify(true);

    Node& volume = left.AddChild("Volume").SetSize({680, k_touchSize});
    AddLabel(volume, "Label", Live(&Texts::volume), {200, k_touchSize})
        .SetAlign(TextAlign::Left)
        .GetNode()
        .Place({0, 0.5f}, {0, 0}, {200, k_touchSize});
    AddSlider(volume, "Slider", 460).SetValueWithoutNotify(0.65f);
    volume.Find("Slider")->Place({1, 0.5f}, {0, 0}, {460, k_touchSize});

    Dropdown& dropdown = AddDropdown(left, "Dropdown", {Speed(0), Speed(1), Speed(2)}, 460);
    dropdown.SetValueWithoutNotify(1);

    Node& right = window.AddChild("Texts").Place({1, 1}, {-64, -96}, {720, 720});
    ScrollView& list = AddScrollList(right, "List", {720, 300});
    list.GetNode().Place({0.5f, 1}, {0, 0}, {720, 300});
    for (int row = 1; row <= 8; ++row) {
        Image& plate = AddPanel(list.Content(), fmt::format("Row{}", row), {0, 80}, PanelStyle::Card);
        AddLabel(plate.GetNode(), "Label",
                 [row] { return fmt::format("{} {}", TextsFor(Localization::Current()).row, row); }, {})
            .SetAlign(TextAlign::Left)
            .GetNode()
            .Stretch(k_gap, 0, k_gap, 0);
    }
    list.SetOffset(40);

    Node& inset = AddPanel(right, "Paragraph", {720, 388}, PanelStyle::Inset).GetNode();
    inset.Place({0.5f, 0}, {0, 0}, {720, 388});
    AddLabel(inset, "Text", Live(&Texts::paragraph), {}, TextStyle::Paragraph).GetNode().Stretch(24);
    return pressed;
}

const Tour k_tour("Widgets", [](Gallery& gallery) {
    SceneManager& scenes = gallery.GetEngine().Scenes();
    Button* pressed = nullptr;
    scenes.AddScene("Widgets", [&](Node& root) { pressed = &BuildWindow(root); });
    scenes.LoadScene("Widgets");
    gallery.Wait(0.5f);

    const Node& target = pressed->GetNode();
    const Vec2 centre = target.LocalToScreen(target.LocalRect().Center());
    scenes.Pointer().Move(centre);
    scenes.Pointer().Press(centre);
    gallery.Wait(0.2f);
    gallery.Shoot("widgets");
    scenes.Pointer().Cancel();

    scenes.Root().Find("WidgetsWindow/Controls/Dropdown")->Get<Dropdown>()->Open();
    gallery.Wait(0.2f);
    gallery.Shoot("widgets-dropdown");
});

} // namespace
} // namespace Torv
