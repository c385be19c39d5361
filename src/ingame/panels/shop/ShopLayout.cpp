/*
 * Builds the shop's node tree and hands the finished pieces to ShopView through its Parts.
 * BuildShopView first registers the slot template, because ShopView later makes its slots from
 * that address, then lays out the dimmed root, the sliding window with its sections and buttons,
 * the tap guard, the info cards and the map view. The sections start without slots. ShopView is
 * added last, since it takes Parts by value and would miss pointers filled in afterwards.
 */
#include "engine/scene/AssetCatalogue.h"
#include "ingame/InGameLayout.h"
#include "ingame/panels/PanelLayout.h"
#include "ingame/panels/shop/ShopView.h"
#include "ui/theme/Builders.h"

namespace Torv::App::InGame::View {
namespace {

using namespace Theme;

/// Flush with the left column, which it hides whole: the column's texts, dimmed but readable, are not cut at its edge.
constexpr Vec2 k_windowSize{1160, 856};
// The window is placed by its centre, so half its width, 580, is added to bring its left edge to
// the column's x.
constexpr float k_windowX = Layout::k_ranking.x + k_windowSize.x / 2;
/// Low enough that its banner stays under the workers' count.
constexpr float k_windowY = -100;
constexpr float k_sectionPad = 24;

// Makes a pill with the token icon on the left and a number on the right. The counter is a
// component of the pill itself, so callers move the whole pill through the returned widget's
// GetNode().
CustomNumberTextUI& AddTokenCount(Node& parent, const std::string& name, Vec2 size, Color back) {
    Node& pill = AddPanel(parent, name, size, PanelStyle::Pill).GetNode();
    pill.Get<Image>()->SetColor(back);
    // A 148 by 56 pill gives an icon of 44 and a number 84 wide: 6 + 44 from the left and 84 + 10
    // from the right leave 4 between them.
    const float side = size.y - 12;
    AddIcon(pill, "Icon", "Sprite/Icon/ShopMoney.png", side).GetNode().Place({0, 0.5f}, {6, 0}, {side, side});
    Label& number = AddLabel(pill, "Value", "0", {size.x - side - 20, size.y - 8});
    number.backdrop = back;
    number.GetNode().Place({1, 0.5f}, {-10, 0}, {size.x - side - 20, size.y - 8});
    return pill.Add<CustomNumberTextUI>(number);
}

// Fills the node of one slot; offers and tokens share this template. ShopItemUI goes on the slot's
// own node, because ShopView looks for it there after instantiating.
void BuildSlot(Node& node) {
    node.SetSize(k_shopSlotSize);
    ShopItemUI::Parts parts;
    Node& buy = AddPanel(node, "Buy", k_shopSlotSize, PanelStyle::Card).GetNode();
    buy.Stretch();
    parts.buyButton = &buy;
    parts.iconRoot = &buy.AddChild("IconRoot").Place({0.5f, 1}, {0, -18}, {116, 116});
    parts.iconImage = &AddIcon(*parts.iconRoot, "Icon", "", 116);
    parts.priceRoot = &buy.AddChild("PriceRoot").Place({0.5f, 0}, {0, 14}, {148, 56});
    parts.priceText = &AddTokenCount(*parts.priceRoot, "Price", {148, 56}, k_sand);
    Image& frame = AddPanel(buy, "DontBuy", k_shopSlotSize, PanelStyle::Frame);
    frame.SetColor(k_red);
    // Marks laid over the buy node let the pointer through, so a tap on them still reaches the
    // purchase target.
    frame.GetNode().Stretch().SetReceivesPointer(false).SetActive(false);
    parts.dontBuyFrame = &frame.GetNode();
    // This frame hangs on the slot's node and is not stretched: at 194 by 226 it stands out 7 from
    // the card on each side.
    Image& focus = AddPanel(node, "Focus", k_shopSlotSize + Vec2{14, 14}, PanelStyle::Frame);
    focus.SetColor(k_gold);
    focus.GetNode().SetReceivesPointer(false).SetActive(false);
    parts.focusFrame = &focus.GetNode();
    Node& soldOut = AddPanel(buy, "SoldOut", {172, 64}, PanelStyle::Pill).GetNode();
    soldOut.Get<Image>()->SetColor(k_red);
    soldOut.SetRotation(12).SetReceivesPointer(false).SetActive(false);
    OnDark(AddLabel(soldOut, "Text", UIText("SoldOutText"), {156, 56}));
    parts.soldOutImage = &soldOut;
    Node& lock = AddPanel(buy, "Lock", {72, 72}, PanelStyle::Pill).GetNode();
    lock.Get<Image>()->SetColor(k_cream);
    lock.Place({1, 1}, {16, 16}, {72, 72});
    AddIcon(lock, "Icon", "Sprite/Panels/Lock.png", 42).SetColor(k_softInk);
    parts.lockButton = &lock;
    parts.lockImageBG = &lock;
    // The held mark covers the plain lock while it is on, and lets taps through to the lock button
    // beneath.
    Node& held = AddPanel(lock, "Held", {72, 72}, PanelStyle::Pill).GetNode();
    held.Get<Image>()->SetColor(k_gold);
    held.Stretch().SetReceivesPointer(false).SetActive(false);
    AddIcon(held, "Icon", "Sprite/Panels/Lock.png", 42).SetColor(k_ink);
    parts.lockImage = &held;
    node.Add<ShopItemUI>(parts);
}

/// A titled, sunken section whose slots sit in a row.
Node& AddSection(Node& window, const std::string& name, const std::string& titleKey, int slots, Vec2 topLeft) {
    // One slot gives 180 + 48 = 228; three give 540 + 48 plus two gaps.
    const float width =
        static_cast<float>(slots) * k_shopSlotSize.x + static_cast<float>(slots - 1) * k_gap + 2 * k_sectionPad;
    const Vec2 size{width, k_shopSlotSize.y + 84};
    Node& section = AddPanel(window, name, size, PanelStyle::Inset).GetNode();
    section.Place({0, 1}, topLeft, size);
    // The title keeps a gap above the slots and their lock marks.
    Label& title = AddLabel(section, "Title", UIText(titleKey), {width - 2 * k_sectionPad, 40});
    title.SetAlign(TextAlign::Left);
    title.GetNode().Place({0, 1}, {k_sectionPad, -6}, {width - 2 * k_sectionPad, 40});
    RowLayout& row = AddRow(section, "Slots", k_gap, Vec2{width - 2 * k_sectionPad, k_shopSlotSize.y});
    row.alignment = {0, 0.5f};
    row.GetNode().Place({0.5f, 0}, {0, k_sectionPad}, {width - 2 * k_sectionPad, k_shopSlotSize.y});
    // The row is returned, not the section: ShopView destroys the children of this node at each
    // opening, and the title must survive that.
    return row.GetNode();
}

} // namespace

void BuildShopView(Node& root) {
    auto& assets = AssetCatalogue::Instance();
    if (!assets.HasTemplate(k_shopItemAddress))
        assets.AddTemplate(k_shopItemAddress, BuildSlot);

    Node& top = root.AddChild("Shop").Stretch().SetSortOrder(Layout::k_choiceLayer);
    ShopView::Parts parts;
    Node& shopRoot = AddDimmer(top, "Root").GetNode();
    shopRoot.Get<Image>()->SetColor(k_dim.WithAlpha(0.45f));
    parts.shopViewRoot = &shopRoot;
    // The window slides to y 0 of its frame, which stands below the top strip.
    Node& frame = shopRoot.AddChild("WindowFrame").SetAnchoredPosition({k_windowX, k_windowY});
    Node& window = AddPanel(frame, "Window", k_windowSize).GetNode();
    // ShopView's tween moves y alone, from this hidden place to 0, so x has to be right from the
    // start.
    window.SetAnchoredPosition({0, ShopView::k_hiddenY});
    parts.shopWindowRoot = &window;
    AddBanner(window, UIText("ShopTitle"), 520);
    parts.shopCoinText = &AddTokenCount(window, "Coins", {200, 68}, k_sand);
    parts.shopCoinText->GetNode().Place({1, 1}, {-40, -24}, {200, 68});

    constexpr float left = 40;
    constexpr float rowOne = -100;
    // A section is 212 + 84 = 296 high, so the second row starts one gap below the first.
    constexpr float rowTwo = rowOne - k_shopSlotSize.y - 84 - k_gap;
    // Repeats the width AddSection works out for three slots; the two must change together, or the
    // right-hand sections drift.
    constexpr float threeWide = 3 * k_shopSlotSize.x + 2 * k_gap + 2 * k_sectionPad;
    parts.itemListRoot = &AddSection(window, "Items", "ShopItems", 3, {left, rowOne});
    parts.groundRoot = &AddSection(window, "Grounds", "ShopGrounds", 1, {left + threeWide + k_gapLarge, rowOne});
    parts.specialRoot = &AddSection(window, "Specials", "ShopSpecials", 3, {left, rowTwo});
    parts.tokenRoot = &AddSection(window, "Tokens", "ShopTokens", 2, {left + threeWide + k_gapLarge, rowTwo});

    RowLayout& bar = AddRow(window, "Buttons", k_gapLarge);
    bar.GetNode().Place({0.5f, 0}, {0, 28}, {k_windowSize.x - 80, k_buttonSize.y});
    parts.buttonGroup = &bar.GetNode();
    parts.mapButton =
        &AddButton<TorvButton>(bar.GetNode(), "Map", UIText("PeekMapButton"), ButtonStyle::Info, {240, 96});
    auto& relottery = AddButton<TorvButton>(bar.GetNode(), "Relottery", "", ButtonStyle::Primary, {360, 96});
    // The lookups rely on the child names that AddButton gives its nodes. The caption moves left
    // to make room for the price: on a face 360 wide it ends at 200 and the price starts at 204.
    Node& face = *relottery.GetNode().Find("Face");
    Label& caption = *face.Find("Label")->Get<Label>();
    caption.SetText(UIText("ShopRelottery"));
    caption.GetNode().Place({0, 0.5f}, {20, 0}, {180, 80});
    parts.replaceButton = &relottery;
    parts.replaceNumberText = &AddTokenCount(face, "Price", {140, 64}, k_cream);
    parts.replaceNumberText->GetNode().Place({1, 0.5f}, {-16, 0}, {140, 64});
    parts.skipButton =
        &AddButton<TorvButton>(bar.GetNode(), "Skip", UIText("ShopNextStage"), ButtonStyle::Positive, {360, 96});

    // Transparent, but a hit area, and added after the sections and buttons so that it lies over
    // them.
    Image& guard = AddPanel(window, "Guard", k_windowSize, PanelStyle::Rounded);
    guard.SetColor(Color{0, 0, 0, 0});
    guard.GetNode().Stretch().SetHitArea(true).SetActive(false);
    parts.buttonGuard = &guard.GetNode();

    // The cards hang on the root, not on the window, so they do not slide with it but are hidden
    // together with the shop. The mover comes back through the reference, the card as the result.
    const auto card = [&shopRoot](const std::string& name, UIMoveController*& mover, bool hasRarity) -> ItemStatusUI& {
        ItemStatusUI& status = AddItemStatusCard(shopRoot, name, {500, 560}, hasRarity);
        Node& node = status.GetNode();
        node.SetAnchoredPosition({1300, -60});
        mover = &node.Add<UIMoveController>(Vec2{-610, 0}, 0.25f);
        return status;
    };
    parts.itemStatusUI = &card("ItemCard", parts.focusItemInfoMoveController, true);
    parts.specialStatusUI = &card("SpecialCard", parts.focusSpecialInfoMoveController, false);
    parts.groundStatusUI = &card("GroundCard", parts.focusGroundInfoMoveController, false);

    // The map hangs beside the shop's root, because peeking at the map hides that root.
    parts.mapViewUI = &AddMapViewUI(top);
    parts.mapCloseButton = parts.mapViewUI->GetNode().Find("Close")->Get<TorvButton>();
    shopRoot.SetActive(false);
    top.Add<ShopView>(parts);
}

} // namespace Torv::App::InGame::View
