/*
 * Builds the history window: a scrolling list of runs on the left and the details of one run on
 * the right. HistoryView::OnAttach creates the fixed parts and stores them in the view and its
 * HistoryDescription, while the rows come from a template registered in the asset catalogue. The
 * window, the details and the marks for favourite and selection start hidden, and the texts for a
 * run start blank or at a placeholder. Widths and offsets are worked out against each other, so
 * changing one usually means moving its neighbours.
 */
#include "title/view/HistoryView.h"
#include "title/view/TitleWidgets.h"

#include "engine/runtime/Palette.h"
#include "engine/scene/AssetCatalogue.h"

namespace Torv::App::Title::View {
namespace {

using namespace Theme;

// The width is used up exactly: a margin of 48, the list's 640, a gap of 24, the details' 1000 and
// a margin of 48 make 1760.
constexpr Vec2 k_windowSize{1760, 960};
constexpr Vec2 k_rowSize{600, 130};

// Closed to the pointer, since the star lies on top of button faces and would otherwise be able to
// catch their clicks.
Node& AddStar(Node& parent, float side) {
    return AddIcon(parent, "Favourite", "Sprite/Title/Star.png", side).GetNode().SetReceivesPointer(false);
}

InGame::View::ResourceRecordView& AddResourceRow(Node& parent, const std::string& name, const std::string& captionKey,
                                                 InGame::View::ResourceFlow flow, float y) {
    Node& row = AddPanel(parent, name, {936, 76}, PanelStyle::Inset).GetNode().SetAnchoredPosition({0, y});
    AddLabel(row, "Caption", UIText(captionKey), {340, 64})
        .SetAlign(TextAlign::Left)
        .GetNode()
        .Place({0, 0.5f}, {k_gapLarge, 0}, {340, 64});
    // Each name serves as node name and as sprite file name, and the order is also the order in
    // which the labels go to ResourceRecordView below. Reordering it would put counts beside the
    // wrong icons.
    const std::array<const char*, 3> icons{"Food", "Energy", "Parts"};
    std::array<Label*, 3> counts{};
    for (int i = 0; i < 3; ++i) {
        // Columns start at 400, 580 and 760, with each count 64 further on. The last one ends at
        // 760 + 64 + 100 = 924, inside the row's 936.
        const float x = 400 + static_cast<float>(i) * 180;
        AddIcon(row, icons[i], std::string("Sprite/Icon/") + icons[i] + ".png", 56)
            .GetNode()
            .Place({0, 0.5f}, {x, 0}, {56, 56});
        Label& count = AddLabel(row, std::string(icons[i]) + "Count", "0", {100, 60}, TextStyle::Heading);
        count.SetAlign(TextAlign::Left).GetNode().Place({0, 0.5f}, {x + 64, 0}, {100, 60});
        counts[static_cast<std::size_t>(i)] = &count;
    }
    auto& view = row.Add<InGame::View::ResourceRecordView>(*counts[0], *counts[1], *counts[2]);
    view.ShowAs(flow);
    return view;
}

Label& AddFigure(Node& parent, const std::string& name, const std::string& captionKey, float y) {
    Label& value = AddValueRow(parent, name, captionKey, {436, 72});
    value.SetFontSize(k_textBody);
    // AddValueRow returns the label within the row, so the row itself is reached as its parent.
    // This relies on the label being a direct child. At 250 a row of 436 spans 32 to 468, which
    // leaves 32 to the edge of the details.
    value.GetNode().Parent()->SetAnchoredPosition({250, y});
    return value;
}

void BuildHistoryItem(Node& root) {
    root.SetSize(k_rowSize);
    auto& button = root.Add<TorvButton>();
    // The window sounds a change of run itself; the run already shown stays silent.
    button.m_useClickSE = false;
    // Texts and star go on the face rather than the root, so they move with it when the button is
    // pressed.
    Node& face = StyleAsButton(button, ButtonStyle::Secondary);
    auto& row = root.Add<HistoryItemUI>();
    row.m_button = &button;
    row.m_titleText = &AddLabel(face, "Title", {}, {440, 44}, TextStyle::Small);
    row.m_titleText->SetAlign(TextAlign::Left).GetNode().Place({0, 1}, {28, -18}, {440, 44});
    row.m_dateText = &AddLabel(face, "Date", {}, {300, 40}, TextStyle::Small);
    row.m_dateText->SetColor(k_softInk);
    row.m_dateText->SetAlign(TextAlign::Left).GetNode().Place({0, 0}, {28, 18}, {300, 40});
    row.m_scoreText = &AddLabel(face, "Score", {}, {200, 48}, TextStyle::Heading);
    row.m_scoreText->SetAlign(TextAlign::Right).GetNode().Place({1, 0}, {-28, 14}, {200, 48});
    // Hidden until the row is given a run that is marked as a favourite.
    row.m_favIcon = &AddStar(face, 48).Place({1, 1}, {-22, -14}, {48, 48}).SetActive(false);
    // The rim of the run whose details are shown; it stays put while the face sinks.
    Image& selected = AddPanel(root, "Selected", k_rowSize + Vec2{8, 8}, PanelStyle::Frame);
    selected.SetColor(k_gold);
    // The rim is 8 larger than the row each way and so shows 4 on every side.
    row.m_selectedMark = &selected.GetNode().SetActive(false);
}

} // namespace

void HistoryView::OnAttach() {
    const ModalWindow modal = AddModalWindow(GetNode().Stretch(), "History", k_windowSize, "HistoryTitle");
    m_root = modal.root;
    m_windowRoot = modal.window;
    // Waits below the middle of the screen and switched off, so it neither shows nor reacts until
    // the view brings it in.
    m_windowRoot->SetAnchoredPosition({0, -1100}).SetActive(false);
    Node& window = *m_windowRoot;
    m_closeButton = &AddCloseButton(window);

    ScrollView& list = AddScrollList(window, "List", {640, 800}, k_gapSmall);
    list.GetNode().Place({0, 0.5f}, {48, -20}, {640, 800});
    m_scrollRect = &list;
    // Rows belong in the list's content node and not in the list itself, or they would not scroll.
    m_contentRoot = &list.Content();
    // Without a run there is neither a list nor details: the note takes the middle of the window.
    m_emptyText = &AddLabel(window, "Empty", UIText("HistoryEmpty"), {900, 200}, TextStyle::Paragraph)
                       .SetAlign(TextAlign::Center, TextVerticalAlign::Middle)
                       .GetNode();
    m_emptyText->SetAnchoredPosition({0, -20});

    Node& detail = AddPanel(window, "Detail", {1000, 800}, PanelStyle::Inset).GetNode();
    // Off until there is a run to describe; the empty note and the details are two separate nodes
    // that the view switches.
    detail.Place({1, 0.5f}, {-48, -20}, {1000, 800}).SetActive(false);
    auto& description = detail.Add<HistoryDescription>();
    m_historyDescription = &description;
    description.m_titleText = &AddLabel(detail, "Title", {}, {760, 56}, TextStyle::Heading);
    description.m_titleText->SetAlign(TextAlign::Left).GetNode().Place({0, 1}, {32, -24}, {760, 56});
    description.m_dateText = &AddLabel(detail, "Date", {}, {500, 40}, TextStyle::Small);
    description.m_dateText->SetColor(k_softInk);
    description.m_dateText->SetAlign(TextAlign::Left).GetNode().Place({0, 1}, {32, -84}, {500, 40});

    auto& fav = AddButton<TorvButton>(detail, "FavouriteButton", {}, ButtonStyle::Secondary, {110, 110});
    fav.GetNode().Place({1, 1}, {-24, -16}, {110, 110});
    description.m_favButton = &fav;
    // The button has to have a child named "Face", as the result of Find is used without a check.
    // Both stars go on it so that they sink with the press.
    Node& favFace = *fav.GetNode().Find("Face");
    AddIcon(favFace, "Empty", "Sprite/Title/StarEmpty.png", 72).GetNode().SetReceivesPointer(false);
    // Lies over the empty star at the same size, so switching this one node is enough to show
    // either state.
    description.m_favIcon = &AddStar(favFace, 72).SetActive(false);

    Node& picture = AddPanel(detail, "ScreenShot", {480, 270}, PanelStyle::Card).GetNode();
    picture.Place({0, 1}, {32, -140}, {480, 270});
    // Inset by 8 on each side, the picture has 464 by 254 to fill. Keeping its aspect means a
    // screenshot of another shape is not distorted.
    description.m_ssImage = &picture.AddChild("Picture").Stretch(8).Add<Image>();
    description.m_ssImage->preserveAspect = true;
    description.m_noImage = &AddLabel(picture, "None", UIText("HistoryNoScreenShot"), {440, 200}).GetNode();

    description.m_scoreText = &AddLabel(detail, "Score", {}, {420, 90}, TextStyle::Title);
    description.m_scoreText->GetNode().Place({1, 1}, {-30, -150}, {420, 90});
    // Three rows of 72, set 78 apart, leave gaps of 6. They stand to the right of the screenshot,
    // which ends at 32 + 480 = 512 while they begin at 532.
    description.m_totalMoneyText = &AddFigure(detail, "TotalMoney", "HistoryTotalMoney", 110);
    description.m_totalWorkCountText = &AddFigure(detail, "WorkCount", "HistoryWorkCount", 32);
    description.m_developmentLevelCountText = &AddFigure(detail, "Development", "HistoryDevelopment", -46);
    // The two resource rows share one layout and differ in caption and flow. They are 76 high and
    // 82 apart, which gives the same gap of 6 as the figures above.
    description.m_getResourcesView =
        &AddResourceRow(detail, "Gained", "HistoryGotResources", InGame::View::ResourceFlow::Gained, -140);
    description.m_useResourcesView =
        &AddResourceRow(detail, "Used", "HistoryUsedResources", InGame::View::ResourceFlow::Used, -222);
    // Kept as a node so that the caption can be switched along with the items. It ends at 232,
    // just before the row that starts at 240.
    description.m_itemsCaption = &AddLabel(detail, "ItemsCaption", UIText("HistoryItems"), {200, 48}, TextStyle::Small)
                                      .SetAlign(TextAlign::Left)
                                      .GetNode()
                                      .Place({0, 0}, {32, 48}, {200, 48});
    auto& items = AddRow(detail, "Items", k_gapSmall);
    items.GetNode().Place({0, 0}, {240, 20}, {0, 104});
    description.m_itemListRoot = &items.GetNode();
}

// Has to run before a row is requested by HistoryItemUI::k_address.
void RegisterHistoryTemplate() {
    AssetCatalogue::Instance().AddTemplate(HistoryItemUI::k_address, BuildHistoryItem);
}

} // namespace Torv::App::Title::View
