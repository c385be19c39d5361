#include "ingame/InGameLayout.h"
#include "ingame/panels/gauge/DevelopmentLevelView.h"
#include "ui/theme/Builders.h"

namespace Torv::App::InGame::View {
namespace {

using namespace Theme;

/// One icon for each record of a town.
constexpr int k_iconCount = 7;
/// The icons stand where the cursor stops for their levels, so the track is as long as the frame allows: the closest
/// records, four levels apart, then leave a gap between their icons.
constexpr float k_trackLength = 352;
constexpr float k_trackStart = 24;
/// The deepest level that the track shows: the last record's level in every town.
constexpr int k_trackLevels = 40;
constexpr float k_iconSide = 32;

} // namespace

DevelopmentLevelView& AddDevelopmentLevelView(Node& parent) {
    Node& frame = AddPanel(parent, "DevelopmentLevel", Layout::k_developmentLevel.Size(), PanelStyle::Dark).GetNode();
    Layout::PlaceIn(frame, Layout::k_developmentLevel).SetSortOrder(Layout::k_hudLayer);
    DevelopmentLevelView::Parts parts;
    parts.frameButton = &frame.Add<TorvButton>();
    parts.frameButton->m_useClickSE = false;

    AddIcon(frame, "Icon", "Sprite/Icon/Development.png", 48).GetNode().Place({0, 1}, {16, -12}, {48, 48});
    Label& title = OnDark(AddLabel(frame, "Title", UIText("DevelopmentLevelTitle"), {220, 48}, TextStyle::Small));
    title.SetAlign(TextAlign::Left);
    title.GetNode().Place({0, 1}, {72, -12}, {220, 48});
    Label& count = OnDark(AddLabel(frame, "Count", "0", {92, 56}, TextStyle::Heading));
    count.SetAlign(TextAlign::Right);
    count.GetNode().Place({1, 1}, {-16, -8}, {92, 56});
    parts.developmentLevelCountTexts = &count;

    Node& track = AddPanel(frame, "Track", {k_trackLength + 32, 16}, PanelStyle::Pill).GetNode();
    track.Get<Image>()->SetColor(Color::FromRgb(0x75563E));
    // High enough that the cursor under the track stays inside the panel.
    track.Place({0, 0}, {k_trackStart - 16, 44}, {k_trackLength + 32, 16});
    Node& line = frame.AddChild("Line").Place({0, 0}, {k_trackStart, 52}, {k_trackLength, 0});
    for (int i = 0; i < k_iconCount; ++i) {
        Node& slot = line.AddChild(fmt::format("Slot{}", i)).Place({0, 0.5f}, {0, 0}, {k_iconSide, k_iconSide});
        slot.SetPivot({0.5f, 0.5f}).SetHitArea(true);
        auto& hover = slot.Add<MouseOverCommentaryText>();
        Image& dim = AddIcon(slot, "Icon", "", k_iconSide);
        dim.SetColor(Color{1, 1, 1, 0.45f});
        parts.iconList.push_back(&dim.GetNode().Add<DevelopmentLevelIcon>(dim, &hover));
        Image& lit = AddIcon(slot, "Lit", "", k_iconSide);
        parts.activeIconList.push_back(&lit.GetNode().Add<DevelopmentLevelIcon>(lit, &hover));
        lit.GetNode().SetActive(false);
    }
    Node& cursor = AddIcon(line, "Cursor", "Sprite/Panels/Cursor.png", 36).GetNode();
    cursor.Place({0, 0.5f}, {0, -28}, {36, 36}).SetPivot({0.5f, 0.5f});
    parts.cursorImage = &cursor;
    parts.oneGageMoveSize = k_trackLength / k_trackLevels;
    parts.trackLength = k_trackLength;

    // Just below the gauge, as tall as its text.
    Node& window = AddPanel(frame, "Description", {520, 120}, PanelStyle::Window).GetNode();
    window.Place({0, 0}, {0, -12}, {520, 120}).SetPivot({0, 1});
    auto& column = window.Add<ColumnLayout>();
    column.padding = Padding(30, 24);
    column.stretch = true;
    column.fit = Fit::Height;
    Label& description =
        AddLabel(window, "Text", UIText("DevelopmentLevelDescription"), {460, 56}, TextStyle::Paragraph);
    description.backdrop = k_cream;
    description.format.size = k_textSmall;
    description.fit = Fit::Height;
    window.SetActive(false);
    parts.descriptionWindowRoot = &window;
    return frame.Add<DevelopmentLevelView>(std::move(parts));
}

} // namespace Torv::App::InGame::View
