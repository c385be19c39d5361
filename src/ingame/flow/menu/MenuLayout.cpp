/*
 * Builds the how-to-play pages, the pause menu and the records window as node trees, and gives the
 * widgets of each tree to its view through a `Parts` struct. The three windows share one shape: a
 * stretched holder carries the sort order and the view component, and a `Root` node below it holds
 * the dimmer and the panel. Small helpers make the pieces that recur, such as captioned lines,
 * number texts and resource rows. Texts are looked up by key and values start as placeholders,
 * since no run data is read here. Facility rows are not built up front; the stage page gets a
 * callback that makes one on demand.
 */
#include "engine/scene/Ease.h"
#include "ingame/InGameLayout.h"
#include "ingame/flow/menu/MainMenuView.h"
#include "ingame/flow/menu/MenuViews.h"
#include "ingame/flow/menu/RecordWindowView.h"
#include "ingame/flow/menu/TutorialView.h"
#include "ui/theme/Builders.h"
#include "ui/widgets/TorvButton.h"

namespace Torv::App::InGame::View {
namespace {

using namespace Theme;
namespace Layout = InGame::Layout;

// The pause menu and the records window share this layer. The how-to-play pages lie two layers
// higher, so they cover either of them.
constexpr int k_menuLayer = Layout::k_windowLayer + 2;
constexpr int k_pagesLayer = Layout::k_windowLayer + 4;
// Sizes the picture array and bounds the page loop. A further page also needs its own picture, and
// heading and text keys ending in its number.
constexpr int k_pageCount = 3;

/// "in" pops the panel up and "out" fades the window away, on real time; the views show and hide the window.
ClipPlayer& AddPopClips(Node& window, Node& panel) {
    // The clips capture both nodes by reference, so the nodes have to live as long as the player.
    // They do here: the player is a component of `window`, and the callers pass a panel that is
    // its child.
    auto& clips = window.Add<ClipPlayer>();
    clips.IsUnscaled = true;
    clips.AddState("in", 0.25f, [&window, &panel](float t) {
        // The fade runs at twice the pace of the pop. At t = 0.5 the opacity reaches 1, and the
        // `min` holds it there while the panel goes on growing from 0.85, a little past full size
        // and back to 1.
        window.SetOpacity(Evaluate(Ease::OutQuad, std::min(1.0f, t * 2)));
        panel.SetScale(0.85f + 0.15f * Evaluate(Ease::OutBack, t));
    });
    clips.AddState("out", 0.2f, [&window, &panel](float t) {
        window.SetOpacity(1 - Evaluate(Ease::InQuad, t));
        // Ends at 0.92 and opacity 0. Nothing has to restore them, because "in" sets both values
        // from its own first step.
        panel.SetScale(1 - 0.08f * t);
    });
    return clips;
}

// The icon becomes a child of `root` on the HUD's layer and not of the window that it opens, so
// hiding that window leaves the icon on screen.
TorvButton& AddHudIcon(Node& root, std::string name, const Rect& area, const std::string& sign) {
    auto& button = AddSignButton<TorvButton>(root, std::move(name), sign, ButtonStyle::Secondary);
    Layout::PlaceIn(button.GetNode(), area).SetSortOrder(Layout::k_hudLayer);
    return button;
}

TutorialView& BuildHowToPlay(Node& root) {
    // The view component goes on this holder while `Root` is what it gets to show and hide, so the
    // view's own node can stay active while the window is hidden.
    Node& holder = root.AddChild("HowToPlay").Stretch().SetSortOrder(k_pagesLayer);
    Node& window = holder.AddChild("Root").Stretch();
    AddDimmer(window);
    Node& panel = AddPanel(window, "Panel", {1100, 700}).GetNode();
    AddBanner(panel, UIText("MenuHowToPlayTitle"));

    std::vector<Node*> pages;
    constexpr const char* pictures[k_pageCount] = {"Sprite/UI/Hud/DrawCard.png", "Sprite/Icon/Coin.png",
                                                   "Sprite/UI/Hud/Goal.png"};
    for (int i = 0; i < k_pageCount; ++i) {
        // The pages are stacked on the same spot in the panel, and the view receives them in this
        // order. Keys count from 1, so index 0 is `Page1` with `MenuHowToPlayHeading1`.
        Node& page = panel.AddChild(fmt::format("Page{}", i + 1)).Place({0.5f, 1}, {0, -80}, {980, 440});
        // Offsets are measured down from the page's top edge: the picture fills the first 160, the
        // heading runs from 176 to 236 and the text from 250 to 430, inside the page's height of
        // 440.
        AddIcon(page, "Picture", pictures[i], 160).GetNode().Place({0.5f, 1}, {0, 0}, {160, 160});
        AddLabel(page, "Heading", UIText(fmt::format("MenuHowToPlayHeading{}", i + 1)), {980, 60}, TextStyle::Heading)
            .GetNode()
            .Place({0.5f, 1}, {0, -176}, {980, 60});
        AddLabel(page, "Text", UIText(fmt::format("MenuHowToPlayText{}", i + 1)), {940, 180}, TextStyle::Paragraph)
            .SetAlign(TextAlign::Center, TextVerticalAlign::Top)
            .GetNode()
            .Place({0.5f, 1}, {0, -250}, {940, 180});
        pages.push_back(&page);
    }

    auto& prev = AddSignButton<TorvButton>(panel, "Prev", "ArrowLeft");
    prev.GetNode().Place({0, 0}, {48, 48}, {k_touchSize, k_touchSize});
    auto& next = AddSignButton<TorvButton>(panel, "Next", "ArrowRight");
    next.GetNode().Place({1, 0}, {-48, 48}, {k_touchSize, k_touchSize});
    auto& close = AddButton<TorvButton>(panel, "Close", UIText("MenuPagesClose"), ButtonStyle::Primary);
    close.GetNode().Place({0.5f, 0}, {0, 44}, k_buttonSize);

    ClipPlayer& clips = AddPopClips(window, panel);
    return holder.Add<TutorialView>(TutorialView::Parts{.prevButton = &prev,
                                                        .nextButton = &next,
                                                        .closeButton = &close,
                                                        .root = &window,
                                                        .animation = &clips,
                                                        .pages = std::move(pages)});
}

void BuildPauseMenu(Node& root, TutorialView& pages) {
    auto& icon = AddHudIcon(root, "MenuButton", Layout::k_menuButton, "Menu/Menu");
    Node& holder = root.AddChild("MainMenu").Stretch().SetSortOrder(k_menuLayer);
    Node& window = holder.AddChild("Root").Stretch();
    AddDimmer(window);
    Node& panel = AddPanel(window, "Panel", {600, 640}).GetNode();
    AddBanner(panel, UIText("MenuTitle"), 400);
    Node& buttons = AddColumn(panel, "Buttons", k_gapLarge).GetNode();
    buttons.Place({0.5f, 0.5f}, {0, -20}, {440, 0});
    // Four buttons of this height take 384 of the panel's 640, before the gaps between them and
    // the banner above. A fifth would need a taller panel or smaller buttons.
    constexpr Vec2 size{440, 96};
    auto& title = AddButton<TorvButton>(buttons, "Title", UIText("MenuBackToTitle"), ButtonStyle::Secondary, size);
    auto& retry = AddButton<TorvButton>(buttons, "Retry", UIText("MenuRetry"), ButtonStyle::Danger, size);
    auto& setting = AddButton<TorvButton>(buttons, "Options", UIText("MenuOptions"), ButtonStyle::Info, size);
    auto& close = AddButton<TorvButton>(buttons, "Close", UIText("MenuClose"), ButtonStyle::Primary, size);
    ClipPlayer& clips = AddPopClips(window, panel);
    // The menu icon is passed along although it lies outside the holder, because the view itself
    // subscribes to its clicks. The pages are stored as a plain pointer, so their view has to
    // outlive this one.
    holder.Add<MainMenuView>(MainMenuView::Parts{.menuIconButton = &icon,
                                                 .titleButton = &title,
                                                 .retryButton = &retry,
                                                 .settingButton = &setting,
                                                 .closeButton = &close,
                                                 .root = &window,
                                                 .animation = &clips,
                                                 .tutorialView = &pages});
}

// The records window

/// An inset line of a records page with its caption on the left; what it shows goes on the right.
Node& AddCaptionLine(Node& column, const std::string& name, const std::string& captionKey, float width,
                     float captionWidth) {
    // The caption's width is the caller's choice, because what goes on the right differs in size:
    // a single value or a row of three resources.
    Node& line = AddPanel(column, name, {width, 72}, PanelStyle::Inset).GetNode();
    AddLabel(line, "Caption", UIText(captionKey), {captionWidth, 52}, TextStyle::Body)
        .SetAlign(TextAlign::Left)
        .GetNode()
        .Place({0, 0.5f}, {28, 0}, {captionWidth, 52});
    return line;
}

/// A caption and a value.
Label& AddStatLine(Node& column, const std::string& name, const std::string& captionKey, float width) {
    Node& line = AddCaptionLine(column, name, captionKey, width, width * 0.5f);
    // At a width of 1000 the caption covers 28 to 528 and the value, 422 wide, covers 550 to 972.
    // The 28 taken off the value's width matches the margin on its right.
    Label& value = AddLabel(line, "Value", "0", {width * 0.45f - 28, 52}, TextStyle::Heading);
    value.SetAlign(TextAlign::Right).GetNode().Place({1, 0.5f}, {-28, 0}, {width * 0.45f - 28, 52});
    return value;
}

CustomNumberTextUI& AddNumber(Label& label, bool isMoney) {
    // The number component sits on the label's own node and writes through that label, so neither
    // outlives the other's node. Callers that want plain text, such as the development level, use
    // the label without this step.
    auto& number = label.GetNode().Add<CustomNumberTextUI>(label);
    // "1.2M" rather than "1234.5K": the records' columns are narrow.
    number.m_showDigit = 1;
    if (isMoney)
        number.SetPrefix("<sprite name=\"Coin\">");
    return number;
}

/// Three numbers, each after its resource's picture: food, energy, parts.
ResourceRecordView& AddResources(Node& parent, const std::string& name, float width) {
    auto& row = AddRow(parent, name, k_gapSmall, Vec2{width, 56});
    row.alignment = {1, 0.5f};
    std::array<Label*, 3> labels{};
    constexpr const char* icons[] = {"Sprite/Icon/Food.png", "Sprite/Icon/Energy.png", "Sprite/Icon/Parts.png"};
    // Each third of the row holds an icon and a number. The 48 covers the icon's 44 with a little
    // to spare; at a width of 480 a cell is 160 - 48 = 112, less the small gap.
    const float cell = width / 3 - 48 - k_gapSmall;
    for (int i = 0; i < 3; ++i) {
        AddIcon(row.GetNode(), fmt::format("Icon{}", i + 1), icons[i], 44);
        Label& label = AddLabel(row.GetNode(), fmt::format("Resource{}", i + 1), "0", {cell, 52}, TextStyle::Body);
        label.SetAlign(TextAlign::Left);
        // The labels go to the view by position, so changing the order of `icons` alone would put
        // numbers behind the wrong pictures.
        labels[static_cast<std::size_t>(i)] = &label;
    }
    auto& view = row.GetNode().Add<ResourceRecordView>(*labels[0], *labels[1], *labels[2]);
    return view;
}

/// The rows leave room for the scroll bar in the list.
constexpr float k_listWidth = 1260;
constexpr float k_rowWidth = 1210;
// The column widths are shared by the rows and their headings, so a change here moves both. With
// the icon's 80 they add up to 1100 of the 1178 inside a row, which leaves 78 for the five gaps.
constexpr float k_nameWidth = 300;
constexpr float k_revenueWidth = 200;
constexpr float k_worksWidth = 110;
constexpr float k_enhanceWidth = 110;
constexpr float k_resourcesWidth = 300;

// Runs once for each row that the stage page asks for, under the list node it is given. The texts
// are placeholders until the row's view is filled.
FacilityRecordElementView& BuildFacilityRow(Node& list) {
    Node& row = AddPanel(list, "Facility", {k_rowWidth, 96}, PanelStyle::Card).GetNode();
    auto& cells = AddRow(row, "Cells", k_gap, Vec2{k_rowWidth - 32, 96});
    cells.alignment = {0, 0.5f};
    Node& line = cells.GetNode();
    Image& icon = AddIcon(line, "Icon", "", 80);
    Label& name = AddLabel(line, "Name", "", {k_nameWidth, 52}, TextStyle::Body);
    name.SetAlign(TextAlign::Left);
    Label& revenue = AddLabel(line, "Revenue", "0", {k_revenueWidth, 52}, TextStyle::Body);
    revenue.SetAlign(TextAlign::Right);
    Label& works = AddLabel(line, "Works", "0", {k_worksWidth, 52}, TextStyle::Body);
    works.SetAlign(TextAlign::Right);
    // A plain node takes a single slot in the row, so the two labels in it can lie on the same
    // spot. Added straight to `line`, they would become two columns and push the resources aside.
    Node& enhanceCell = line.AddChild("Enhance").SetSize({k_enhanceWidth, 52});
    // Under the boost of a facility that has none, so the column never stands empty.
    AddLabel(enhanceCell, "None", "-", {k_enhanceWidth, 52}, TextStyle::Body).SetColor(k_softInk);
    // Centred, as is its heading, to stand clear of the resources beside it.
    Label& enhance = AddLabel(enhanceCell, "Value", "0", {k_enhanceWidth, 52}, TextStyle::Body);
    // Passing false leaves out the coin, and the prefix is then free for the plus sign.
    auto& enhanceNumber = AddNumber(enhance, false);
    enhanceNumber.SetPrefix("+");
    ResourceRecordView& resources = AddResources(line, "Resources", k_resourcesWidth);
    // A facility's net: what it made reads green, what it spent red, as on the run's page.
    resources.ShowAs(ResourceFlow::Gained);
    return row.Add<FacilityRecordElementView>(FacilityRecordElementView::Parts{
        .facilityIcon = &icon,
        .facilityNameText = &name,
        .revenueText = &AddNumber(revenue, true),
        .workCountText = &works,
        .enhanceValueText = &enhanceNumber,
        .resourcesView = &resources,
    });
}

/// Captions over the facility rows, aligned with their cells.
void AddColumnHeads(Node& page, float y) {
    // Same inner width, gap and left alignment as the cells in `BuildFacilityRow`; if one of them
    // differs, the headings drift away from their columns.
    auto& heads = AddRow(page, "Heads", k_gap, Vec2{k_rowWidth - 32, 44});
    heads.alignment = {0, 0.5f};
    // The rows are 50 narrower than the list and leave that room at its right. Shifting the
    // centred headings by -(1260 - 1210) / 2 = -25 puts them over the rows instead of the whole
    // list.
    heads.GetNode().Place({0.5f, 1}, {-(k_listWidth - k_rowWidth) / 2, y}, {k_rowWidth - 32, 44});
    Node& line = heads.GetNode();
    // An empty slot as wide as the facility icon, which has no heading of its own.
    line.AddChild("IconSpace").SetSize({80, 44});
    const std::pair<const char*, float> cells[] = {{"RecordHeadFacility", k_nameWidth},
                                                   {"RecordHeadRevenue", k_revenueWidth},
                                                   {"RecordHeadWorks", k_worksWidth},
                                                   {"RecordHeadEnhance", k_enhanceWidth},
                                                   {"RecordHeadResources", k_resourcesWidth}};
    bool first = true;
    for (const auto& [key, width] : cells) {
        Label& head = AddLabel(line, key, UIText(key), {width, 40}, TextStyle::Small);
        // A heading follows the alignment of the cells below it: names left, the boost centred,
        // the rest right. The key is a `const char*`, so it is wrapped in a `string_view` to
        // compare the characters and not the addresses.
        head.SetAlign(first                                          ? TextAlign::Left
                      : std::string_view(key) == "RecordHeadEnhance" ? TextAlign::Center
                                                                     : TextAlign::Right);
        head.SetColor(k_softInk);
        first = false;
    }
}

StageRecordView& BuildStagePage(Node& window) {
    Node& page = window.AddChild("StagePage").Stretch();
    Label& year = AddLabel(page, "Year", "", {360, 64}, TextStyle::Title);
    year.GetNode().Place({0.5f, 1}, {0, -150}, {360, 64});
    auto& prev = AddSignButton<TorvButton>(page, "Prev", "ArrowLeft");
    prev.GetNode().Place({0.5f, 1}, {-250, -138}, {k_touchSize, k_touchSize});
    auto& next = AddSignButton<TorvButton>(page, "Next", "ArrowRight");
    next.GetNode().Place({0.5f, 1}, {250, -138}, {k_touchSize, k_touchSize});

    auto& lines = AddRow(page, "Totals", k_gap);
    lines.GetNode().Place({0.5f, 1}, {0, -250}, {k_listWidth, 72});
    // Two gaps come off before the division, so three lines and the gaps between them fill the
    // list's width exactly.
    constexpr float lineWidth = (k_listWidth - 2 * k_gap) / 3;
    auto& target = AddNumber(AddStatLine(lines.GetNode(), "Target", "RecordTarget", lineWidth), true);
    auto& stageMoney = AddNumber(AddStatLine(lines.GetNode(), "Earned", "RecordStageMoney", lineWidth), true);
    auto& totalMoney = AddNumber(AddStatLine(lines.GetNode(), "Held", "RecordTotalMoney", lineWidth), true);

    // The totals end at 250 + 72 = 322 from the top, and the headings run from 340 to 384. The
    // list is placed from the bottom, and in a window 940 high its top lies at 940 - 40 - 510 =
    // 390, just under them.
    AddColumnHeads(page, -340);
    ScrollView& scroll = AddScrollList(page, "Facilities", {k_listWidth, 510});
    scroll.GetNode().Place({0.5f, 0}, {0, 40}, {k_listWidth, 510});
    // The row callback captures nothing, so it stays valid after this function has returned and
    // can be called whenever the view needs another row.
    return page.Add<StageRecordView>(StageRecordView::Parts{
        .targetAmountText = &target,
        .stageMoneyText = &stageMoney,
        .totalMoneyText = &totalMoney,
        .yearText = &year,
        .nextButton = &next,
        .prevButton = &prev,
        .scrollRect = &scroll,
        .makeRow = [](Node& list) -> FacilityRecordElementView& { return BuildFacilityRow(list); },
    });
}

PlayRecordView& BuildRunPage(Node& window) {
    // Stretched over the same area as the stage page, so the two overlap and the window's view is
    // given both to switch between.
    Node& page = window.AddChild("RunPage").Stretch();
    constexpr float width = 1000;
    auto& column = AddColumn(page, "Lines", k_gap);
    // Under the tabs and their marker, with room to spare.
    column.GetNode().Place({0.5f, 1}, {0, -172}, {width, 0});
    Node& lines = column.GetNode();
    auto& money = AddNumber(AddStatLine(lines, "Money", "RecordRunMoney", width), true);
    auto& works = AddNumber(AddStatLine(lines, "Works", "RecordRunWorks", width), false);
    Label& level = AddStatLine(lines, "Development", "RecordRunDevelopment", width);

    // The return type is spelled out because a lambda without it would return the view by value
    // instead of a reference to the component in the tree. `lines` is captured by reference, which
    // is fine as the lambda is used only in this function.
    const auto addResourceLine = [&lines](const std::string& name, const std::string& key,
                                          ResourceFlow flow) -> ResourceRecordView& {
        // A caption of 400 ends at 428 and the values begin at 1000 - 28 - 480 = 492. The
        // half-width caption of `AddStatLine` would end at 528 and run under them.
        Node& line = AddCaptionLine(lines, name, key, width, 400);
        ResourceRecordView& view = AddResources(line, "Values", 480);
        view.GetNode().Place({1, 0.5f}, {-28, 0}, {480, 56});
        view.ShowAs(flow);
        return view;
    };
    // Gains before uses, as in the history.
    ResourceRecordView& gained = addResourceLine("Gained", "RecordGained", ResourceFlow::Gained);
    ResourceRecordView& used = addResourceLine("Used", "RecordUsed", ResourceFlow::Used);

    Node& items = AddPanel(lines, "Items", {width, 250}, PanelStyle::Inset).GetNode();
    AddLabel(items, "Caption", UIText("RecordItems"), {400, 52}, TextStyle::Body)
        .SetAlign(TextAlign::Left)
        .GetNode()
        .Place({0, 1}, {28, -12}, {400, 52});
    GridLayout& grid = AddGrid(items, "List", {84, 84}, 10, k_gapSmall);
    // The caption above ends at 12 + 52 = 64 from the panel's top. The grid starts at 72 and is
    // 170 high, so it ends at 242 of the panel's 250.
    grid.GetNode().Place({0, 1}, {28, -72}, {width - 56, 170});
    return page.Add<PlayRecordView>(PlayRecordView::Parts{
        .totalMoneyText = &money,
        .totalWorkCountText = &works,
        .developmentLevelCountText = &level,
        .useResourcesView = &used,
        .getResourcesView = &gained,
        .itemListRoot = &grid.GetNode(),
    });
}

void BuildRecordWindow(Node& root) {
    auto& open = AddHudIcon(root, "RecordsButton", Layout::k_recordsButton, "Menu/Records");
    Node& holder = root.AddChild("RecordWindow").Stretch().SetSortOrder(k_menuLayer);
    // `rootObject` has the role that the other builders call `window`, and `window` below is the
    // panel itself. The view gets both nodes, and no pop clips are added to them here.
    Node& rootObject = holder.AddChild("Root").Stretch();
    AddDimmer(rootObject);
    Node& window = AddPanel(rootObject, "Window", {1400, 940}).GetNode();
    AddBanner(window, UIText("RecordTitle"));
    auto& tabs = AddRow(window, "Tabs", k_gap);
    // The tabs end 120 below the window's top. The pages cover the whole window, so their contents
    // have to start lower: the year at 150 and the run's lines at 172.
    tabs.GetNode().Place({0, 1}, {40, -40}, {0, 80});
    auto& stageTab = AddTab<TorvButton>(tabs.GetNode(), "Stage", UIText("RecordStageTab"), {260, 80});
    auto& runTab = AddTab<TorvButton>(tabs.GetNode(), "Run", UIText("RecordRunTab"), {260, 80});
    auto& close = AddSignButton<TorvButton>(window, "Close", "Close");
    close.GetNode().Place({1, 1}, {-36, -36}, {k_touchSize, k_touchSize});
    // Closing sounds like going back, unlike the other buttons here, which keep the sound they
    // were built with.
    close.m_clickSEKey = SEKey::BackButton;

    StageRecordView& stagePage = BuildStagePage(window);
    PlayRecordView& runPage = BuildRunPage(window);
    holder.Add<RecordWindowView>(RecordWindowView::Parts{.rootObject = &rootObject,
                                                         .windowObject = &window,
                                                         .stageRecordView = &stagePage,
                                                         .playRecordView = &runPage,
                                                         .openWindowButton = &open,
                                                         .stageRecordButton = &stageTab,
                                                         .playRecordButton = &runTab,
                                                         .closeWindowButton = &close});
}

} // namespace

void BuildMenuViews(Node& root) {
    // The pages come first because the pause menu's parts hold a pointer to their view. The
    // records window depends on neither.
    TutorialView& pages = BuildHowToPlay(root);
    BuildPauseMenu(root, pages);
    BuildRecordWindow(root);
}

} // namespace Torv::App::InGame::View
