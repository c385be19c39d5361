/*
 * Builds the reward part of the in-game HUD and registers the templates from which its rows, item
 * icons and flying effects are later made. The panels are plain node trees with a view component
 * added last, once the child nodes it refers to exist. `RewordEffectManager` ties them together:
 * it has to exist before the resource counters, which register their icons as flight targets while
 * being built, and the money panel has to exist before the remaining targets are set. A flight
 * whose kind has no target ends at once without showing anything.
 */
#include "ingame/board/rewards/RewardViews.h"

#include "engine/scene/AssetCatalogue.h"
#include "ingame/InGameLayout.h"
#include "ingame/board/rewards/ItemViewManager.h"
#include "ingame/board/rewards/MoneyView.h"
#include "ingame/board/rewards/ResourceView.h"
#include "ingame/board/rewards/RewardRankingUIView.h"
#include "ingame/board/rewards/RewordEffectManager.h"
#include "ingame/board/scenery/SceneryViews.h"
#include "ui/theme/Builders.h"

namespace Torv::App::InGame::View {
namespace {

using namespace Theme;

constexpr float k_itemSide = 112;
constexpr int k_itemColumns = 3;
constexpr int k_itemRows = 4;

// The icon spans -100 to -40 and the number starts at -38. The plate's size here is provisional:
// `SetupTask` fits it to the number, so one 50 wide gives a plate of 12 + 100 + 24 = 136.
void BuildEffect(Node& root) {
    root.SetSize({220, 64});
    Image& plate = root.AddChild("Plate").SetSize({220, 64}).Add<Image>(UISprite("Pill"), 30);
    plate.SetColor(k_ink.WithAlpha(0.7f));
    Image& icon = root.AddChild("Icon").SetSize({60, 60}).SetAnchoredPosition({-70, 0}).Add<Image>();
    icon.preserveAspect = true;
    Label& value = Outlined(AddLabel(root, "Value", "", {160, 56}, TextStyle::Heading));
    value.isPassing = true;
    value.SetAlign(TextAlign::Left);
    value.GetNode().SetAnchoredPosition({42, 0});
    // 70 is how far the effect rises before it flies on, and red is the tint for negative values.
    // The plate is handed over separately because the view also works without one.
    root.Add<RewordEffectView>(icon, value, 70.0f, k_red).m_backPlate = &plate;
}

void BuildBuffEffect(Node& root) {
    root.SetSize({140, 44});
    Label& text = Outlined(AddLabel(root, "Text", "", {140, 44}, TextStyle::Small));
    text.isPassing = true;
    root.Add<RewordBuffEffectView>(text);
}

void BuildRankingRow(Node& root) {
    // Anchor and pivot both sit at the top centre, because `_UpdateListTask` gives a row's y as a
    // distance down from the list's top edge to the row's own.
    root.SetAnchor({0.5f, 1}).SetPivot({0.5f, 1}).SetSize({Layout::k_ranking.width - 2 * k_gap, 80});
    AddPanel(root, "Back", root.Size(), PanelStyle::Card).GetNode().Stretch();
    // The picture spans -174 to -110. Name and revenue are both 250 wide around x = 28, so they
    // share a left edge at -97, one above the other.
    Image& icon = root.AddChild("Icon").SetSize({64, 64}).SetAnchoredPosition({-142, 0}).Add<Image>();
    icon.preserveAspect = true;
    Label& name = AddLabel(root, "Name", "", {250, 34}, TextStyle::Small);
    name.SetAlign(TextAlign::Left);
    name.GetNode().SetAnchoredPosition({28, 17});
    Label& revenue = AddLabel(root, "Revenue", "", {250, 38}, TextStyle::Body);
    revenue.SetAlign(TextAlign::Left);
    revenue.GetNode().SetAnchoredPosition({28, -17});
    root.Add<RewardRankingElementView>(icon, name, revenue);
}

void BuildItemIcon(Node& root) {
    // Smaller than its cell by `k_gapSmall`, which leaves that gap between neighbours when cells
    // are `k_itemSide` apart.
    root.SetAnchor({0, 1}).SetSize({k_itemSide - k_gapSmall, k_itemSide - k_gapSmall});
    AddPanel(root, "Back", root.Size(), PanelStyle::Inset).GetNode().Stretch();
    Node& imageNode = root.AddChild("Image").Stretch(8).SetHitArea(true);
    Image& image = imageNode.Add<Image>();
    image.preserveAspect = true;
    imageNode.SetActive(false);
    Node& badge = root.AddChild("Countdown").SetSize({64, 36}).SetAnchor({1, 0}).SetAnchoredPosition({-24, 14});
    badge.Add<Image>(UISprite("Pill"), 18).SetColor(k_ink);
    Label& countdown = badge.Add<Label>();
    countdown.format.size = k_textSmall;
    countdown.format.minSize = k_textSmall;
    OnDark(countdown);
    // The badge overlaps the picture's corner; as it takes no pointer input, it does not cover the
    // picture's hit area there.
    badge.SetReceivesPointer(false).SetActive(false);
    root.Add<ItemView>(image, countdown);
}

Image& AddHudPanel(Node& root, std::string name, const Rect& area, int layer) {
    Image& panel = AddPanel(root, std::move(name), area.Size(), PanelStyle::Card);
    // The sort order does more than set the drawing order: a landing effect climbs from its target
    // to the nearest node that has one and becomes a child of that node. Without it, flights to an
    // icon in this panel would not land in the panel.
    Layout::PlaceIn(panel.GetNode(), area).SetSortOrder(layer);
    return panel;
}

MoneyView& BuildMoney(Node& root) {
    Node& panel = AddHudPanel(root, "Money", Layout::k_money, Layout::k_counterLayer).GetNode();
    // `BuildRewardViews` finds this node by the name "Icon" and dereferences the result, so the
    // two names must stay the same.
    AddIcon(panel, "Icon", "Sprite/Icon/Coin.png", 64).GetNode().SetAnchoredPosition({-126, 0});
    Label& value = AddLabel(panel, "Value", "0", {230, 64}, TextStyle::Heading);
    value.SetAlign(TextAlign::Right);
    value.GetNode().SetAnchoredPosition({36, 0});
    return panel.Add<MoneyView>(value);
}

ResourceView& BuildResources(Node& root, RewordEffectManager& effects) {
    Node& panel = AddHudPanel(root, "Resources", Layout::k_resources, Layout::k_hudLayer).GetNode();
    // In the order of `ResourceType`, with one entry per resource; a larger `ResourceTypeCount`
    // needs more entries here, or the loop reads past the end.
    constexpr const char* icons[] = {"Sprite/Icon/Energy.png", "Sprite/Icon/Parts.png", "Sprite/Icon/Food.png"};
    std::array<CustomNumberTextUI*, Data::ResourceTypeCount> numbers{};
    // Laid out like the token counts just below, in the same sizes, so the two rows read alike.
    const float cell = (Layout::k_resources.width - 2 * k_gap) / Data::ResourceTypeCount;
    for (int i = 0; i < Data::ResourceTypeCount; ++i) {
        // The cell's left edge, counted from the panel's centre. With a panel 384 wide and a gap
        // of 12, cells are 120 wide and start at -180, -60 and 60.
        const float left = -Layout::k_resources.width / 2 + k_gap + cell * static_cast<float>(i);
        Image& icon = AddIcon(panel, fmt::format("Icon{}", i), icons[i], 52);
        icon.GetNode().SetAnchoredPosition({left + 30, 0});
        // The icon takes up to 56 of the cell and the number starts at 60, so taking off 64 leaves
        // 4 free before the next cell.
        const float width = cell - 64;
        Label& value = AddLabel(panel, fmt::format("Count{}", i), "0", {width, 56}, TextStyle::Heading);
        value.SetAlign(TextAlign::Left);
        value.GetNode().SetAnchoredPosition({left + 60 + width / 2, 0});
        numbers[static_cast<std::size_t>(i)] = &value.GetNode().Add<CustomNumberTextUI>(value);
        // The effect manager's sprite list has the coin first and then energy, parts and food,
        // hence the shift by one.
        effects.SetEndPosition(static_cast<TrailEffectType>(i + 1), icon.GetNode());
    }
    return panel.Add<ResourceView>(numbers);
}

void BuildRanking(Node& root) {
    Node& panel = AddHudPanel(root, "RewardRanking", Layout::k_ranking, Layout::k_hudLayer).GetNode();
    Label& title =
        AddLabel(panel, "Title", UIText("RewardRankingTitle"), {Layout::k_ranking.width - 48, 56}, TextStyle::Heading);
    title.GetNode().Place({0.5f, 1}, {0, -k_gap}, title.GetNode().Size());
    // The list starts with no height; `_UpdateListTask` sets it once there are rows to lay out.
    Node& list = panel.AddChild("List").Place({0.5f, 1}, {0, -88}, {Layout::k_ranking.width, 0});
    // Rows enter and leave by sliding one width to the right; clipping keeps them from being drawn
    // beyond the panel's edge.
    panel.SetClipsChildren(true);
    auto& view = panel.Add<RewardRankingUIView>(list);
    view.m_spacing = k_gapSmall;
}

void BuildItems(Node& root) {
    Node& panel = AddHudPanel(root, "Items", Layout::k_items, Layout::k_hudLayer).GetNode();
    Label& title =
        AddLabel(panel, "Title", UIText("ItemBarTitle"), {Layout::k_items.width - 48, 56}, TextStyle::Heading);
    title.GetNode().Place({0.5f, 1}, {0, -k_gap}, title.GetNode().Size());
    const float gridWidth = k_itemSide * k_itemColumns;
    // Three columns by four rows of 112 make a grid of 336 by 448.
    Node& bar = panel.AddChild("Bar").Place({0.5f, 1}, {0, -88}, {gridWidth, k_itemSide * k_itemRows});
    Node& prev = AddSignButton(panel, "PrevPage", "ArrowLeft").GetNode();
    prev.Place({0, 0}, {k_gapLarge, k_gap}, prev.Size()).SetActive(false);
    Node& next = AddSignButton(panel, "NextPage", "ArrowRight").GetNode();
    next.Place({1, 0}, {-k_gapLarge, k_gap}, next.Size()).SetActive(false);
    auto& view = panel.Add<ItemViewManager>(bar, prev, next);
    view.m_maxItemCountX = k_itemColumns;
    view.m_maxItemCountY = k_itemRows;
    view.m_itemSize = {k_itemSide, k_itemSide};
    // Item icons are anchored to their parent's top left corner, and (56, -56) is the centre of
    // the first cell there.
    view.m_padding = {k_itemSide / 2, -k_itemSide / 2};
}

/// Where each kind flies until the counter's owner points it at its own widget.
void AddFlightTargets(Node& root, RewordEffectManager& effects, Node& money) {
    // These nodes carry no picture and only mark places. They are given no sort order, unlike the
    // HUD panels, so an effect flying to one is not taken into a counter and keeps its number
    // until it fades.
    Node& targets = root.AddChild("RewardTargets").SetSize({1920, 1080}).SetReceivesPointer(false);
    effects.SetEndPosition(TrailEffectType::Coin, money);
    const float cell = Layout::k_tokens.width / 3;
    for (int i = 0; i < 3; ++i) {
        // The middle of each third of the token area: with x = 100 and a width of 300, the centres
        // are at 150, 250 and 350.
        const Vec2 center{Layout::k_tokens.x + cell * (static_cast<float>(i) + 0.5f), Layout::k_tokens.Center().y};
        Node& target = targets.AddChild(fmt::format("Token{}", i + 1)).SetAnchoredPosition(center);
        // The three token kinds follow the coin and the three resources, so they start at 4.
        effects.SetEndPosition(static_cast<TrailEffectType>(i + 4), target);
    }
    Node& development = targets.AddChild("DevelopmentLevel").SetAnchoredPosition(Layout::k_developmentLevel.Center());
    effects.SetEndPosition(TrailEffectType::DevelopmentLevel, development);
}

} // namespace

void RegisterRewardTemplates() {
    auto& assets = AssetCatalogue::Instance();
    // Each builder has to add the view component that the template's users look up: an effect or
    // ranking row without one is destroyed again with a warning.
    assets.AddTemplate(RewordEffectManager::k_effectTemplate, BuildEffect);
    assets.AddTemplate(RewordEffectManager::k_buffTemplate, BuildBuffEffect);
    assets.AddTemplate(RewardRankingUIView::k_elementTemplate, BuildRankingRow);
    assets.AddTemplate(ItemView::k_template, BuildItemIcon);
    RegisterSceneryTemplates();
}

void BuildRewardViews(Node& root) {
    RegisterRewardTemplates();
    CharacterCountView& count = BuildCharacterCount(root);
    BuildScenery(root, count);
    auto& effects = root.AddChild("RewardFlights").Add<RewordEffectManager>();
    MoneyView& money = BuildMoney(root);
    BuildResources(root, effects);
    BuildRanking(root);
    BuildItems(root);
    // Coins aim at the icon, not at the whole panel, since an effect ends with its picture on its
    // target's position.
    AddFlightTargets(root, effects, *money.GetNode().Find("Icon"));
}

} // namespace Torv::App::InGame::View
