/*
 * Builds the HUD in code under one root: the timer, the stage information, the token counters and
 * the speed button. Each area's builder creates and places its nodes, then adds the view component
 * that drives them and returns it, and BuildHudViews collects the four. Pieces that are created
 * later, the draw icons and the rule rows, are registered as templates in the asset catalogue and
 * found again by address.
 */
#include "core/settings/GameSetting.h"
#include "engine/scene/AssetCatalogue.h"
#include "ingame/InGameLayout.h"
#include "ingame/board/rewards/TokenView.h"
#include "ingame/cards/ItemStatusUI.h"
#include "ingame/cards/TextHyperLinkInfo.h"
#include "ingame/flow/hud/HudButtonGuard.h"
#include "ingame/flow/hud/HudViews.h"
#include "ingame/flow/hud/PlayModeButtonView.h"
#include "ingame/flow/hud/StageInfoView.h"
#include "ingame/flow/hud/TimerView.h"
#include "ui/theme/Builders.h"

namespace Torv::App::InGame::View {
namespace {

using namespace Theme;
namespace Layout = InGame::Layout;

/// The bar's own units are those of the icon positions; it is drawn at this scale.
constexpr float k_trackScale = 0.72f;
// In the bar's units, so the track takes 110 × 0.72 = 79.2 units of the timer's area.
constexpr float k_trackHeight = 110;
constexpr float k_drawIconSide = 64;
/// The draw levels that the game's settings can schedule.
constexpr int k_drawLevels = 4;

// Both the registration and the list given to the timer view take their addresses from here, so
// they cannot drift apart. Level 2 gives Prefabs/UI/Hud/DrawIcon2.prefab.
std::string DrawIconAddress(int level) {
    return fmt::format("Prefabs/UI/Hud/DrawIcon{}.prefab", level);
}

/// A card on a coloured disc: an ordinary draw is blue, a draw with forced rare cards takes the colour of its rarity.
void BuildDrawIcon(Node& icon, int level) {
    icon.SetName(fmt::format("DrawIcon{}", level));
    // With the pivot at the middle of the foot, an icon's x is the point on the bar it marks, and
    // it stands on that point instead of being centred over it.
    icon.SetAnchor({0, 0.5f}).SetPivot({0.5f, 0}).SetSize({k_drawIconSide, k_drawIconSide});
    Image& disc = AddPanel(icon, "Disc", {k_drawIconSide, k_drawIconSide}, PanelStyle::Pill);
    // Rarity colours are one ahead of the draw levels: level 1 takes the colour of rarity 2, level
    // 3 that of rarity 4.
    disc.SetColor(level == 0 ? k_blue : RarityColor(level + 1));
    // A card of 52 on a disc of 64 leaves a rim of 6 on each side.
    AddIcon(disc.GetNode(), "Card", "Sprite/UI/Hud/DrawCard.png", k_drawIconSide - 12);
    if (level > 0)
        AddIcon(icon, "Sparkle", "Sprite/UI/Hud/Sparkle.png", 32).GetNode().SetAnchoredPosition({24, 24});
}

// The catalogue can already hold the templates when a HUD is built again, hence the test. The
// level is captured by value, since the builder runs after the loop has moved on.
void RegisterDrawIcons() {
    auto& assets = AssetCatalogue::Instance();
    for (int level = 0; level < k_drawLevels; ++level)
        if (!assets.HasTemplate(DrawIconAddress(level)))
            assets.AddTemplate(DrawIconAddress(level), [level](Node& icon) { BuildDrawIcon(icon, level); });
}

// The number component sits on the label's own node, so placing the returned component's node
// moves the text itself. It reads 0 until a view sets a value.
CustomNumberTextUI& AddNumber(Node& parent, std::string name, Vec2 size, TextStyle style) {
    Label& label = AddLabel(parent, std::move(name), "0", size, style);
    return label.GetNode().Add<CustomNumberTextUI>(label);
}

TimerView& BuildTimer(Node& root) {
    RegisterDrawIcons();
    Node& area = Layout::PlaceIn(root.AddChild("Timer"), Layout::k_timer);
    area.SetSortOrder(Layout::k_hudLayer);
    AddPanel(area, "Panel", {}, PanelStyle::Window).GetNode().Stretch();

    Node& targetRow = area.AddChild("Target").Place({0.5f, 1}, {0, -12}, {620, 48});
    AddLabel(targetRow, "Caption", UIText("HudTarget"), {220, 44}, TextStyle::Small)
        .SetAlign(TextAlign::Right)
        .GetNode()
        .Place({0, 0.5f}, {0, 0}, {220, 44});
    auto& target = AddNumber(targetRow, "Value", {280, 48}, TextStyle::Heading);
    target.numberText().SetAlign(TextAlign::Left);
    // Begins 16 past the caption's 220 and ends at 516 of the row's 620, which leaves the right
    // end to the check mark.
    target.GetNode().Place({0, 0.5f}, {236, 0}, {280, 48});
    target.SetPrefix("<sprite name=\"Coin\">");
    Image& mark = AddIcon(targetRow, "Reached", "Sprite/UI/Check.png", 48);
    mark.GetNode().Place({1, 0.5f}, {-40, 0}, {48, 48});
    // Hidden from the start and handed to the timer view below as its collect object.
    mark.GetNode().SetActive(false);

    // The track, the bar and the runner's goal share k_barLength, so an x means the same place for
    // all three. Giving one of them another length would make the runner miss the bar's end.
    Node& track = area.AddChild("Track").Place({0.5f, 0}, {0, 10}, {TimerView::k_barLength, k_trackHeight});
    // Scaling the parent lets the children keep their positions in the bar's own units.
    track.SetScale(k_trackScale);
    Node& barBack = AddPanel(track, "Bar", {TimerView::k_barLength, 28}, PanelStyle::Pill).GetNode();
    barBack.Get<Image>()->SetColor(k_tan);
    // The bar's foot is at 12 and it is 28 high, so its middle lies at 26, the height the icon
    // root is given below. Change these together.
    barBack.Place({0.5f, 0}, {0, 12}, {TimerView::k_barLength, 28});
    Image& fill = AddPanel(barBack, "Fill", {}, PanelStyle::Pill);
    fill.SetColor(k_gold);
    Bar& bar = barBack.Add<Bar>(fill.GetNode());
    AddIcon(track, "Goal", "Sprite/UI/Hud/Goal.png", 56).GetNode().Place({1, 0}, {24, 20}, {56, 56});

    Node& icons = track.AddChild("Icons").Stretch();
    Node& runner = AddIcon(track, "Runner", "Sprite/UI/Hud/Runner.png", 72).GetNode();
    // Anchored at the track's lower left with the pivot under its middle, so its x runs from 0 to
    // the goal position passed below.
    runner.SetAnchor({0, 0}).SetPivot({0.5f, 0}).SetSize({64, 72});
    runner.SetAnchoredPosition({0, 0}).SetActive(false);
    // The icons hang from the bar's middle.
    icons.SetAnchors({0, 0}, {1, 0}).SetPivot({0, 0}).SetSizeDelta({0, 0}).SetAnchoredPosition({0, 26});

    // The place in this list is the draw level: entry 0 is the ordinary draw.
    std::vector<std::string> templates;
    for (int level = 0; level < k_drawLevels; ++level)
        templates.push_back(DrawIconAddress(level));
    return area.Add<TimerView>(TimerView::Parts{.timerSlider = &bar,
                                                .targetValue = &target,
                                                .iconRoot = &icons,
                                                .facilityUpgradeUIs = std::move(templates),
                                                .iconJumpPower = 40,
                                                .iconDuration = 0.35f,
                                                .character = &runner,
                                                .characterGoalPosX = TimerView::k_barLength,
                                                .collectObject = &mark.GetNode()});
}

/// The rules open over the left column and no wider, so they hide none of the money counters beside it in part.
constexpr float k_ruleWidth = 360;
// Added on both sides, it makes the description panel 360 + 2 × 20 = 400 wide.
constexpr float k_rulePadding = 20;
/// Room for four lines of a rule at that width.
constexpr float k_ruleHeight = 156;

StageInfoView& BuildStageInfo(Node& root) {
    auto& assets = AssetCatalogue::Instance();
    // Registered once, however often the HUD is built. The view creates a row from this template
    // for a rule, so its size must match the width left inside the panel's padding.
    if (!assets.HasTemplate(StageInfoView::k_levelItemUIAddress))
        assets.AddTemplate(StageInfoView::k_levelItemUIAddress, [](Node& row) {
            row.SetSize({k_ruleWidth, k_ruleHeight});
            AddLevelItemRow(row, "Rule", k_ruleWidth, k_ruleHeight);
            // The path joins the row name given just above to a child that AddLevelItemRow
            // creates, so a change to either name has to be made here too.
            AddLinkHover(*row.Find("Rule/Description")->Get<Label>());
        });
    Node& area = Layout::PlaceIn(root.AddChild("StageInfo"), Layout::k_stageInfo);
    area.SetSortOrder(Layout::k_hudLayer);
    AddPanel(area, "Panel", {}, PanelStyle::Window).GetNode().Stretch();
    Image& icon = AddIcon(area, "LevelIcon", "", 64);
    icon.GetNode().Place({0, 0.5f}, {16, 0}, {64, 64});
    // Name over counter; without a name the counter stands alone in the middle, clear of the panel's right edge.
    auto& lines = AddColumn(area, "Lines", 0, Vec2{288, 84});
    lines.alignment = {0, 0.5f};
    // The icon ends at 16 + 64 = 80, so the text starts 12 beyond it. The two lines take 34 + 42 =
    // 76 of the column's 84.
    lines.GetNode().Place({0, 0.5f}, {92, 0}, {288, 84});
    Label& name = AddLabel(lines.GetNode(), "LevelName", "", {288, 34}, TextStyle::Small);
    name.SetAlign(TextAlign::Left);
    Label& round = AddLabel(lines.GetNode(), "Round", UIText("HudRoundFormat"), {288, 42}, TextStyle::Body);
    // Its text is the counter's format, shown once the set-up has filled it in.
    round.SetAlign(TextAlign::Left).GetNode().SetActive(false);

    // The level's rules, under the strip while the pointer rests on the icon.
    Image& panel = AddPanel(area, "Description", {k_ruleWidth + 2 * k_rulePadding, 0}, PanelStyle::Window);
    Node& description = panel.GetNode();
    description.Place({0, 1}, {0, -100}, {k_ruleWidth + 2 * k_rulePadding, 0}).SetSortOrder(Layout::k_hoverLayer);
    auto& column = description.Add<ColumnLayout>(k_gapSmall);
    column.padding = Padding(k_rulePadding, 28);
    // The panel is created with no height; the fit lets it grow with its heading and the rules
    // added under it.
    column.fit = Fit::Height;
    column.stretch = true;
    AddLabel(description, "Heading", UIText("HudLevelRules"), {k_ruleWidth, 44}, TextStyle::Body);
    description.SetActive(false);

    return area.Add<StageInfoView>(
        StageInfoView::Parts{.levelText = &name, .roundText = &round, .icon = &icon, .descriptionRoot = &description});
}

TokenView& BuildTokens(Node& root) {
    Node& area = Layout::PlaceIn(root.AddChild("Tokens"), Layout::k_tokens);
    area.SetSortOrder(Layout::k_counterLayer);
    AddPanel(area, "Panel", {}, PanelStyle::Window).GetNode().Stretch();
    // The order is that of the token types: the position here decides which counter and icon the
    // token view finds under that index. The names also serve as slot names and sprite file names.
    constexpr const char* icons[] = {"FacilityRelottery", "FacilityReplace", "ShopMoney"};
    std::array<CustomNumberTextUI*, TokenTypeCount> counters{};
    std::array<Node*, TokenTypeCount> iconNodes{};
    // For example, a width of 600 and a gap of 12 with three types give cells of 192, starting at
    // 12, 204 and 396 and ending at 588, one gap short of the edge.
    const float cell = (Layout::k_tokens.width - 2 * k_gap) / TokenTypeCount;
    for (int i = 0; i < TokenTypeCount; ++i) {
        Node& slot = area.AddChild(icons[i]).Place({0, 0.5f}, {k_gap + i * cell, 0}, {cell, 72});
        iconNodes[i] = &AddIcon(slot, "Icon", fmt::format("Sprite/Icon/{}.png", icons[i]), 56).GetNode();
        iconNodes[i]->Place({0, 0.5f}, {4, 0}, {56, 56});
        // The icon takes 4 to 60 and the number starts at 64, so a width of cell - 68 leaves 4
        // free before the next slot.
        auto& count = AddNumber(slot, "Count", {cell - 68, 56}, TextStyle::Heading);
        count.numberText().SetAlign(TextAlign::Left);
        count.GetNode().Place({0, 0.5f}, {64, 0}, {cell - 68, 56});
        counters[i] = &count;
    }
    return area.Add<TokenView>(counters, iconNodes);
}

/// Pause for a speed of 0, else as many arrows as the speed's rank among the faster ones, and its factor.
Node& BuildSpeedPicture(Node& face, int speed, int rank) {
    Node& picture = face.AddChild(fmt::format("Speed{}", speed)).Stretch();
    // The negative gap makes the signs overlap: three arrows of 48 take 3 × 48 - 2 × 22 = 100.
    Node& signs = AddRow(picture, "Signs", -22).GetNode();
    signs.Place({1, 0.5f}, {-104, 4}, {0, 56});
    if (speed <= 0) {
        AddIcon(signs, "Pause", "Sprite/UI/Hud/Pause.png", 48);
    } else {
        // Three arrows are the most that are drawn, so a fifth faster speed would differ from the
        // third only by its factor.
        for (int i = 0; i < std::clamp(rank, 1, 3); ++i)
            AddIcon(signs, "Play", "Sprite/UI/Hud/Play.png", 48);
    }
    // The pause caption is a UI text, while a factor such as ×2 is the same in any language and
    // stays fixed.
    const LiveText caption = speed <= 0 ? UIText("HudPaused") : LiveText(fmt::format("×{}", speed));
    AddLabel(picture, "Factor", caption, {84, 48}, TextStyle::Body)
        .SetAlign(TextAlign::Right)
        .GetNode()
        .Place({1, 0.5f}, {-18, 4}, {84, 48});
    return picture;
}

PlayModeButtonView& BuildSpeedButton(Node& root) {
    Node& area = Layout::PlaceIn(root.AddChild("Speed"), Layout::k_speedButton);
    area.SetSortOrder(Layout::k_hudLayer);
    auto& button = area.AddChild("Button").Stretch().Add<TorvButton>();
    // A press sounds as it changes the speed.
    button.m_useClickSE = false;
    // No condition of an owner is given, so the look depends only on whether a click would reach
    // the button.
    button.GetNode().Add<HudButtonGuard>(button);
    Node& face = StyleAsButton(button, ButtonStyle::Secondary);
    std::vector<Node*> pictures;
    const auto* setting = Settings::GameSetting::Instance();
    const std::vector<int> speeds = setting ? setting->GameSpeedList : std::vector<int>{0, 1, 2, 4};
    // Counts the speeds above 0 only. For 0, 1, 2, 4 the ranks are 0, 1, 2, 3, so the pictures
    // show pause, one, two and three arrows.
    int rank = 0;
    for (const int speed : speeds)
        pictures.push_back(&BuildSpeedPicture(face, speed, speed > 0 ? ++rank : 0));
    // The pictures keep the order of the speed list, so an index into one is an index into the
    // other.
    return area.Add<PlayModeButtonView>(std::move(pictures), button);
}

} // namespace

// Braces evaluate their entries from left to right, so the areas become children of the root in
// the order written here.
HudViews BuildHudViews(Node& root) {
    return {.timer = BuildTimer(root),
            .stageInfo = BuildStageInfo(root),
            .tokens = BuildTokens(root),
            .playMode = BuildSpeedButton(root)};
}

} // namespace Torv::App::InGame::View
