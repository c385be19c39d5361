/*
 * Builds the widgets of the game-mode window and hands them to the views that drive them.
 * GameSelectView::OnAttach adds the modal window, its tabs, the mode panels and the bottom
 * buttons, while the helpers create one piece at a time, attach its component and fill that
 * component's pointers. Town and level names, pictures and scores start empty or hidden, because
 * the views' setup tasks supply them later. Positions are placed by hand, so a size in one helper
 * is often tied to an offset in another. The small item card is separate: it is a template,
 * registered in the asset catalogue under its own address.
 */
#include "title/view/GameSelectView.h"
#include "title/view/TitleWidgets.h"

#include "core/text/TextUtility.h"
#include "engine/scene/AssetCatalogue.h"

namespace Torv::App::Title::View {
namespace {

using namespace Theme;
using Settings::GameLevelType;

constexpr Vec2 k_windowSize{1640, 900};
// Holds the two insets of a mode side by side. The town's 600 around -465 spans -765 to -165 and
// the level's 900 around 315 spans -135 to 765, which leaves 30 between them and 5 at either edge.
constexpr Vec2 k_panelSize{1540, 540};
constexpr float k_pictureSide = 200;

// Both lists get one entry per dot in the same order, so an index means the same step in each. The
// lit mark is a child of its dot and covers it exactly; switching the mark alone changes the
// colour, and hiding the dot hides both.
SelectStepUI& AddSteps(Node& parent, Vec2 position, int count) {
    auto& row = AddRow(parent, "Steps", k_gap);
    row.GetNode().SetAnchoredPosition(position);
    auto& steps = row.GetNode().Add<SelectStepUI>();
    for (int i = 0; i < count; ++i) {
        Image& dot = AddPanel(row.GetNode(), "Dot" + std::to_string(i), {28, 28}, PanelStyle::Pill);
        dot.SetColor(k_tan);
        Image& lit = AddPanel(dot.GetNode(), "Lit", {28, 28}, PanelStyle::Pill);
        lit.SetColor(k_wood);
        steps.m_stepRootList.push_back(&dot.GetNode());
        steps.m_stepList.push_back(&lit.GetNode());
    }
    return steps;
}

// The pair is previous first, then next. Callers unpack it with std::tie in that order, so
// swapping the two would reverse the paging.
std::pair<TorvButton*, TorvButton*> AddArrows(Node& parent, float y, float halfSpan) {
    auto& previous = AddSignButton<TorvButton>(parent, "Prev", "ArrowLeft");
    previous.GetNode().SetAnchoredPosition({-halfSpan, y});
    auto& next = AddSignButton<TorvButton>(parent, "Next", "ArrowRight");
    next.GetNode().SetAnchoredPosition({halfSpan, y});
    return {&previous, &next};
}

/// A gold stamp in a corner of a picture.
Node& AddStamp(Node& parent, const std::string& key) {
    // A child of the picture, pinned to its top right corner, so it follows the picture wherever a
    // picker places it. It is returned hidden, and the picker's m_isClearImage is what refers to
    // it afterwards.
    Image& stamp = AddPanel(parent, "Cleared", {170, 56}, PanelStyle::Pill);
    stamp.SetColor(k_gold);
    stamp.GetNode().SetAnchor({1, 1}).SetAnchoredPosition({-10, -6}).SetRotation(-12);
    Label& text = AddLabel(stamp.GetNode(), "Text", UIText(key), {150, 48}, TextStyle::Small);
    text.backdrop = k_gold;
    return stamp.GetNode().SetActive(false);
}

/// From an item card's top to its description's foot: the caption over a town's cards stays in view.
constexpr float k_itemCaptionRoom = 60;

// Returns the inner 96-unit root and not the holder, so whatever is put into or removed from that
// root leaves the caption alone. In the holder the root reaches up to 28 and the caption spans 35
// to 75.
Node& AddCardRoot(Node& parent, const std::string& name, const std::string& captionKey, Vec2 position) {
    Node& holder = parent.AddChild(name + "Holder").SetAnchoredPosition(position).SetSize({220, 150});
    AddLabel(holder, "Caption", UIText(captionKey), {220, 40}, TextStyle::Small).GetNode().SetAnchoredPosition({0, 55});
    return holder.AddChild(name).SetAnchoredPosition({0, -20}).SetSize({96, 96});
}

// The type is stored in the picker, since the same layout serves all three modes. The arrows sit
// 210 to each side at the picture's own height, clear of its half width of 100.
SelectTownUI& AddTownPicker(Node& panel, GameLevelType type, float x) {
    Node& node = AddPanel(panel, "Town", {600, 520}, PanelStyle::Inset).GetNode().SetAnchoredPosition({x, 0});
    auto& picker = node.Add<SelectTownUI>();
    picker.m_gameLevelType = type;
    picker.m_nameText = &AddLabel(node, "Name", {}, {420, 60}, TextStyle::Heading);
    picker.m_nameText->GetNode().SetAnchoredPosition({0, 215});
    Image& picture = AddIcon(node, "Picture", {}, k_pictureSide);
    picture.GetNode().SetAnchoredPosition({0, 70});
    picker.m_townImage = &picture;
    picker.m_isClearImage = &AddStamp(picture.GetNode(), "AllClearText");
    std::tie(picker.m_PrevButton, picker.m_NextButton) = AddArrows(node, 70, 210);
    picker.m_selectStep = &AddSteps(node, {0, -60}, 5);
    picker.m_developmentLevelRoot = &AddCardRoot(node, "DevelopmentLevel", "TownDevelopmentCaption", {-130, -170});
    picker.m_defaultItemRoot = &AddCardRoot(node, "TownItem", "TownItemCaption", {130, -170});
    return picker;
}

SelectLevelUI& AddLevelPicker(Node& panel, GameLevelType type, float x) {
    Node& node = AddPanel(panel, "Level", {900, 520}, PanelStyle::Inset).GetNode().SetAnchoredPosition({x, 0});
    auto& picker = node.Add<SelectLevelUI>();
    picker.m_gameLevelType = type;
    Image& picture = AddIcon(node, "Picture", {}, k_pictureSide);
    picture.GetNode().SetAnchoredPosition({-300, 110});
    picker.m_levelImage = &picture;
    Image& badge = AddPanel(picture.GetNode(), "Badge", {80, 64}, PanelStyle::Pill);
    badge.SetColor(k_ink);
    // Only normal levels show a number, so the badge is built for the other types too but stays
    // off. That keeps m_levelImageText valid for each type.
    badge.GetNode().SetAnchor({0.5f, 0}).SetActive(type == GameLevelType::Normal);
    picker.m_levelImageText = &OnDark(AddLabel(badge.GetNode(), "Number", "{0}", {64, 56}, TextStyle::Heading));
    picker.m_isClearImage = &AddStamp(picture.GetNode(), "ClearedText");
    picker.m_levelText = &AddLabel(node, "Number", {}, {520, 60}, TextStyle::Heading);
    picker.m_levelText->SetAlign(TextAlign::Left).GetNode().Place({0, 1}, {340, -40}, {520, 60});
    Label& description = AddLabel(node, "Description", {}, {520, 200}, TextStyle::Paragraph);
    description.GetNode().Place({0, 1}, {340, -110}, {520, 200});
    if (type != GameLevelType::Normal) {
        // Without a level number, the description, whose first line names the level, takes the top.
        picker.m_levelText->GetNode().SetActive(false);
        // The foot of the text stays where it was: 110 + 200 and 40 + 270 both end 310 below the
        // panel's top, so the longer text does not come nearer to the items.
        description.GetNode().Place({0, 1}, {340, -40}, {520, 270});
    }
    picker.m_descriptionText = &description;
    std::tie(picker.m_PrevButton, picker.m_NextButton) = AddArrows(node, -90, 210);
    picker.m_selectStep = &AddSteps(node, {0, -90}, 7);
    // The level's own items, after their caption along the bottom.
    auto& items = AddRow(node, "Items", k_gap);
    items.GetNode().Place({0, 0.5f}, {340, -195}, {0, 96});
    picker.m_levelItemRoot = &items.GetNode();
    Label& itemCaption = AddLabel(node, "ItemsCaption", UIText("LevelItemCaption"), {280, 48}, TextStyle::Small);
    // Right-aligned and 280 wide from 40, the caption ends at 320, which is 20 before the item row
    // begins at 340.
    itemCaption.SetAlign(TextAlign::Right).GetNode().Place({0, 0.5f}, {40, -195}, {280, 48});
    picker.m_levelItemCaption = &itemCaption.GetNode().SetActive(false);
    return picker;
}

// The caller passes a pointer to its label field when it has to change the message later, or null
// when the standard text will do. The cover starts hidden, and the mode's lock check decides about
// it.
Node& AddLockCover(Node& panel, Label** text) {
    // Opaque: what a locked mode has not set up stays out of sight.
    Node& cover = AddPanel(panel, "Lock", k_panelSize, PanelStyle::Dark).GetNode();
    AddIcon(cover, "Padlock", "Sprite/Title/Lock.png", 150).GetNode().SetAnchoredPosition({0, 90});
    Label& label = OnDark(AddLabel(cover, "Text", UIText("ModeLockText"), {1100, 120}, TextStyle::Heading));
    label.GetNode().SetAnchoredPosition({0, -80});
    if (text)
        *text = &label;
    return cover.SetActive(false);
}

// The key does three jobs: it names the node, finds the caption and, with "Info" added, finds the
// hover text. "ModeNormal" therefore needs the entries "ModeNormal" and "ModeNormalInfo".
ModeButtonUI& AddModeTab(Node& window, const std::string& key, float x) {
    auto& button = window.AddChild(key).SetSize({420, 96}).SetAnchoredPosition({x, 340}).Add<TorvButton>();
    auto& tab = button.GetNode().Add<ModeButtonUI>();
    tab.m_button = &button;
    // StyleAsTab also fills m_grayOutObject, which ModeButtonUI::SetState switches later, so the
    // tab component has to exist before this call.
    AddCaption(StyleAsTab(button, tab.m_grayOutObject), UIText(key));
    // One line just under the tab, over the panel's top margin: it hides none of the mode's own texts.
    Node& bubble = AddPanel(button.GetNode(), "Info", {620, 60}, PanelStyle::Dark).GetNode();
    // The pivot is moved to the top edge after placing, so the bubble hangs down from the tab. The
    // tab's foot is at 340 - 48 = 292 in the window, the bubble covers 290 to 230, and the mode
    // panel begins at 260.
    bubble.Place({0.5f, 0}, {0, -2}, {620, 60}).SetPivot({0.5f, 1});
    // Raised above the window's own content, and closed to the pointer so that it cannot catch
    // clicks or hovers meant for what lies under it.
    bubble.SetSortOrder(k_windowOrder + 10).SetReceivesPointer(false);
    OnDark(AddLabel(bubble, "Text", UIText(key + "Info"), {580, 48}, TextStyle::Small)).GetNode().Stretch(20, 6, 20, 6);
    tab.m_descriptoinWindow = &bubble.SetActive(false);
    return tab;
}

// Fills an empty root whenever the catalogue makes a card. The icon and the bubble start hidden,
// as the card has neither a picture nor a text yet.
void BuildOutGameItem(Node& root) {
    root.SetSize({96, 96});
    auto& card = root.Add<OutGameItemUI>();
    Image& frame = AddPanel(root, "Frame", {96, 96}, PanelStyle::Card);
    card.m_itemImage = &AddIcon(frame.GetNode(), "Icon", {}, 80);
    card.m_itemImage->GetNode().SetActive(false);
    // As tall as its text, and high enough over the card to leave the caption above it in view.
    Node& bubble = AddPanel(root, "Description", {520, 80}, PanelStyle::Dark).GetNode();
    // The bubble's foot is pinned above the card's top. In a root from AddCardRoot that is 28 + 60
    // = 88, which clears the caption's upper edge at 75.
    bubble.SetAnchor({0.5f, 1}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, k_itemCaptionRoom});
    bubble.SetSortOrder(k_windowOrder + 20).SetReceivesPointer(false);
    auto& column = bubble.Add<ColumnLayout>();
    column.padding = Padding(20, 12);
    column.stretch = true;
    // Column and label both fit their height, so a longer text grows the label and the label grows
    // the bubble. The width stays fixed: 480 of text and 20 of padding on each side make 520.
    column.fit = Fit::Height;
    card.m_descriptionText = &OnDark(AddLabel(bubble, "Text", {}, {480, 56}, TextStyle::Paragraph));
    card.m_descriptionText->SetFontSize(k_textSmall);
    card.m_descriptionText->fit = Fit::Height;
    card.m_descriptoinWindow = &bubble.SetActive(false);
}

} // namespace

// Has to run before anything asks the catalogue for a card by OutGameItemUI::k_address.
void RegisterOutGameItemTemplate() {
    AssetCatalogue::Instance().AddTemplate(OutGameItemUI::k_address, BuildOutGameItem);
}

void GameSelectView::OnAttach() {
    const ModalWindow modal = AddModalWindow(GetNode().Stretch(), "GameSelect", k_windowSize, {});
    m_root = modal.root;
    m_windowRoot = modal.window;
    // The same resting place below the screen's middle that ShowTask slides the window up from and
    // returns it to; change the values together.
    m_windowRoot->SetAnchoredPosition({0, -1000});
    Node& window = *m_windowRoot;

    m_normalModeButtonUI = &AddModeTab(window, "ModeNormal", -450);
    m_specialModeButtonUI = &AddModeTab(window, "ModeSpecial", 0);
    m_challengeModeButtonUI = &AddModeTab(window, "ModeChallenge", 450);

    Node& normal = window.AddChild("Normal").SetSize(k_panelSize).SetAnchoredPosition({0, -10});
    m_normalModeView = &normal.Add<NormalModeView>();
    m_normalModeView->m_townUI = &AddTownPicker(normal, GameLevelType::Normal, -465);
    m_normalModeView->m_levelUI = &AddLevelPicker(normal, GameLevelType::Normal, 315);
    m_normalModeView->m_lockObject = &AddLockCover(normal, &m_normalModeView->m_lockText);
    // The cover of a locked town leaves the town's arrows free, so the player can step back.
    m_normalModeView->m_lockObject->SetSize({900, 520}).SetAnchoredPosition({315, 0});

    Node& special = window.AddChild("Special").SetSize(k_panelSize).SetAnchoredPosition({0, -10});
    m_specialModeView = &special.Add<SpecialModeView>();
    m_specialModeView->m_townUI = &AddTownPicker(special, GameLevelType::Special, -465);
    m_specialModeView->m_levelUI = &AddLevelPicker(special, GameLevelType::Special, 315);
    // Covers the whole panel, arrows included, because this mode is locked for all towns at once.
    // Its text never changes, so no label pointer is kept.
    m_specialModeView->m_lockObject = &AddLockCover(special, nullptr);

    Node& challenge = window.AddChild("Challenge").SetSize(k_panelSize).SetAnchoredPosition({0, -10});
    m_challengeModeView = &challenge.Add<ChallengeModeView>();
    m_challengeModeView->m_townUI = &AddTownPicker(challenge, GameLevelType::Challenge, -465);
    // This mode has no level to pick, so a fixed description fills the place and size that the
    // level picker has in the other modes.
    Node& about = AddPanel(challenge, "About", {900, 520}, PanelStyle::Inset).GetNode().SetAnchoredPosition({315, 0});
    AddIcon(about, "Picture", "Sprite/Level/Challenge.png", k_pictureSide).GetNode().SetAnchoredPosition({-300, 110});
    AddLabel(about, "Description", LiveText([] { return TextUtility::ConvertTagText(UIText("Challenge").Resolve()); }),
             {520, 240}, TextStyle::Paragraph)
        .GetNode()
        .Place({0, 1}, {340, -50}, {520, 240});
    Node& score = AddPanel(about, "Best", {700, 110}, PanelStyle::Card).GetNode().SetAnchoredPosition({0, -170});
    AddLabel(score, "Caption", UIText("ChallengeBestRound"), {440, 80})
        .SetAlign(TextAlign::Left)
        .GetNode()
        .Place({0, 0.5f}, {k_gapLarge, 0}, {440, 80});
    m_challengeModeView->m_challengeRoundText = &AddLabel(score, "Round", {}, {180, 80}, TextStyle::Title);
    m_challengeModeView->m_challengeRoundText->GetNode().Place({1, 0.5f}, {-k_gapLarge, 0}, {180, 80});
    // Hidden until ChallengeModeView::ChangeTown finds a best round above zero.
    m_challengeModeView->m_scoreObject = &score.SetActive(false);
    m_challengeModeView->m_lockObject = &AddLockCover(challenge, nullptr);

    Node& buttons = window.AddChild("Buttons").SetAnchoredPosition({0, -375});
    // Hidden while the window slides in; ShowTask turns the buttons on once it has arrived and off
    // before it leaves.
    m_buttonRoot = &buttons.SetActive(false);
    m_tutorialButton = &AddButton<TorvButton>(buttons, "Tutorial", UIText("TutorialText"), ButtonStyle::Info);
    m_tutorialButton->GetNode().SetAnchoredPosition({-560, 0});
    m_closeButton = &AddButton<TorvButton>(buttons, "Close", UIText("CloseText"), ButtonStyle::Secondary);
    m_closeButton->m_clickSEKey = SEKey::BackButton;
    m_closeButton->GetNode().SetAnchoredPosition({180, 0});
    m_startButton =
        &AddButton<TorvButton>(buttons, "Start", UIText("GameStartText"), ButtonStyle::Positive, {380, 110});
    m_startButton->GetNode().SetAnchoredPosition({570, 0});
}

} // namespace Torv::App::Title::View
