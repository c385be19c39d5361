#include "ingame/InGameLayout.h"
#include "ingame/panels/PanelLayout.h"
#include "ingame/panels/draw/FacilitySelectView.h"
#include "ingame/panels/draw/SpecialFacilitySelectView.h"
#include "ui/theme/Builders.h"

namespace Torv::App::InGame::View {
namespace {

using namespace Theme;

constexpr float k_holdSide = 88;

/// The round hold toggle at a card's top corner, with the held mark over it.
std::pair<Node*, Node*> AddHoldMark(Node& body) {
    Node& hold = AddPanel(body, "Hold", {k_holdSide, k_holdSide}, PanelStyle::Pill).GetNode();
    hold.Get<Image>()->SetColor(k_cream);
    hold.Place({1, 1}, {22, 58}, {k_holdSide, k_holdSide});
    AddIcon(hold, "Icon", "Sprite/Panels/Lock.png", 52).SetColor(k_softInk);
    Node& held = AddPanel(hold, "Held", {k_holdSide, k_holdSide}, PanelStyle::Pill).GetNode();
    held.Get<Image>()->SetColor(k_gold);
    held.Stretch();
    AddIcon(held, "Icon", "Sprite/Panels/Lock.png", 52).SetColor(k_ink);
    held.SetReceivesPointer(false);
    held.SetActive(false);
    return {&hold, &held};
}

/// The panel shared by the two card screens: a dimmed backdrop, a title, the card row and the button bar.
struct CardScreen {
    Node* top = nullptr;
    Node* root = nullptr;
    Node* cards = nullptr;
    Node* buttons = nullptr;
    MapViewUI* map = nullptr;
};

CardScreen AddCardScreen(Node& parent, const std::string& name, const std::string& titleKey) {
    CardScreen screen;
    screen.top = &parent.AddChild(name).Stretch().SetSortOrder(Layout::k_choiceLayer);
    screen.root = &AddDimmer(*screen.top, "Root").GetNode();
    screen.root->Get<Image>()->SetColor(k_dim.WithAlpha(0.45f));
    Outlined(AddLabel(*screen.root, "Title", UIText(titleKey), {1000, 60}, TextStyle::Heading))
        .GetNode()
        .SetAnchoredPosition({0, 200});
    // The cards reach over the dimmed columns, so they keep below the columns' titles.
    screen.cards = &screen.root->AddChild("Cards").SetAnchoredPosition({0, -148});
    // The bar's plate, from below the canvas's foot to just under the cards: what stands under the board, as the
    // endless run's toggle does, is hidden whole by it rather than cut by the buttons.
    AddPanel(*screen.root, "ButtonsBack", {}, PanelStyle::Window).GetNode().Place({0.5f, 0}, {0, -28}, {1760, 170});
    RowLayout& bar = AddRow(*screen.root, "Buttons", k_gapLarge);
    bar.GetNode().Place({0.5f, 0}, {0, 44}, {1800, k_buttonSize.y});
    screen.buttons = &bar.GetNode();
    screen.map = &AddMapViewUI(*screen.top);
    return screen;
}

} // namespace

FacilitySelectUI& AddFacilitySelectUI(Node& parent, std::string name) {
    FacilityStatusUI* status = nullptr;
    auto [card, parts] = AddChoosableCard(parent, std::move(name), k_facilityCardSize, [&](Node& body) {
        status = &AddFacilityStatusCard(body, "Status", k_facilityCardSize);
    });
    std::tie(parts.holdImage, parts.holdActiveImage) = AddHoldMark(*parts.rect);
    return card->Add<FacilitySelectUI>(parts, *status);
}

template <std::derived_from<TokenButtonView> T>
T& AddTokenButton(Node& parent, std::string name, std::string captionKey, std::string iconAddress) {
    auto& button = parent.AddChild(std::move(name)).SetSize({360, k_buttonSize.y}).Add<TorvButton>();
    Node& face = StyleAsButton(button, ButtonStyle::Primary);
    Label& caption = AddLabel(face, "Label", UIText(std::move(captionKey)), {196, 80});
    caption.GetNode().Place({0, 0.5f}, {20, 0}, {196, 80});
    Node& count = AddPanel(face, "Count", {120, 64}, PanelStyle::Pill).GetNode();
    count.Get<Image>()->SetColor(k_cream);
    count.Place({1, 0.5f}, {-16, 0}, {120, 64});
    AddIcon(count, "Icon", iconAddress, 48).GetNode().Place({0, 0.5f}, {6, 0}, {48, 48});
    Label& number = AddLabel(count, "Value", "0", {64, 56});
    number.backdrop = k_cream;
    number.GetNode().Place({1, 0.5f}, {-4, 0}, {64, 56});
    return button.GetNode().Add<T>(button, number);
}

template RelotteryButtonView& AddTokenButton<RelotteryButtonView>(Node&, std::string, std::string, std::string);
template ReplaceButtonView& AddTokenButton<ReplaceButtonView>(Node&, std::string, std::string, std::string);

MapViewUI& AddMapViewUI(Node& parent, std::string name) {
    Node& overlay = parent.AddChild(std::move(name)).Stretch().SetReceivesPointer(true);
    // Below the board, where the pickers keep their prompts.
    Node& bar = AddPanel(overlay, "Bar", Layout::k_prompt.Size(), PanelStyle::Window).GetNode();
    Layout::PlaceIn(bar, Layout::k_prompt);
    Label& hint = AddLabel(bar, "Hint", UIText("PeekHint"), {460, 80});
    hint.backdrop = k_cream;
    hint.GetNode().Place({0, 0.5f}, {36, 0}, {460, 80});
    AddButton<TorvButton>(bar, "Close", UIText("PeekBackButton"), ButtonStyle::Secondary, {300, 84})
        .GetNode()
        .Place({1, 0.5f}, {-12, 0}, {300, 84});
    overlay.SetActive(false);
    return overlay.Add<MapViewUI>(overlay);
}

namespace {

/// The card screen with its controls in a row: the board peek, the preview, the re-draw button when asked for, replace
/// and skip. The re-draw button goes into `relottery`.
FacilityCardScreen::Parts AddCardScreenControls(const CardScreen& screen, RelotteryButtonView** relottery) {
    FacilityCardScreen::Parts parts;
    parts.facilitySelectViewRoot = screen.root;
    parts.facilitySelectUIGroup = screen.cards;
    parts.buttonUIGroup = screen.buttons;
    parts.mapViewUI = screen.map;
    parts.cancelButton = screen.map->GetNode().Find("Close")->Get<TorvButton>();
    parts.showTileViewButton =
        &AddButton<TorvButton>(*screen.buttons, "Map", UIText("PeekMapButton"), ButtonStyle::Info, {240, 96});
    const LevelCheck level =
        AddLevelCheck(*screen.buttons, "EnhanceCheck", UIText("EnhancePreview"), {360, k_touchSize});
    parts.enhanceCheckBox = level.node;
    parts.enhanceCheckMark = level.on;
    if (relottery)
        *relottery = &AddTokenButton<RelotteryButtonView>(*screen.buttons, "Relottery", "RelotteryButton",
                                                          "Sprite/Icon/FacilityRelottery.png");
    parts.replaceButtonView = &AddTokenButton<ReplaceButtonView>(*screen.buttons, "Replace", "ReplaceButton",
                                                                 "Sprite/Icon/FacilityReplace.png");
    parts.skipButton =
        &AddButton<TorvButton>(*screen.buttons, "Skip", UIText("DrawSkipButton"), ButtonStyle::Secondary, {240, 96});
    screen.root->SetActive(false);
    return parts;
}

} // namespace

void BuildFacilitySelectView(Node& root) {
    const CardScreen screen = AddCardScreen(root, "FacilitySelect", "FacilitySelectTitle");
    FacilitySelectView::Parts parts;
    static_cast<FacilityCardScreen::Parts&>(parts) = AddCardScreenControls(screen, &parts.relotteryButtonView);
    screen.top->Add<FacilitySelectView>(parts);
}

void BuildSpecialFacilitySelectView(Node& root) {
    const CardScreen screen = AddCardScreen(root, "SpecialFacilitySelect", "SpecialSelectTitle");
    screen.top->Add<SpecialFacilitySelectView>(AddCardScreenControls(screen, nullptr));
}

} // namespace Torv::App::InGame::View
