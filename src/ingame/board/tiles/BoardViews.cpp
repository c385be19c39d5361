/*
 * Builds the board area: the towns behind it, the platform and its cells, the round's money, the
 * info cards of a tile and the picker for placing a card. A single cell is not built here directly
 * but registered as a template, which has to happen before cells are instantiated. The larger
 * builders follow one pattern: make the nodes, hide what starts hidden, then add a view that
 * receives pointers to the parts. TileSetting must be available beforehand, as sizes, start
 * positions and the template's address come from it.
 */
#include "ingame/board/tiles/BoardViews.h"

#include "ingame/cards/FacilityStatusUI.h"
#include "ingame/cards/ItemStatusUI.h"
#include "ingame/cards/TextHyperLinkInfo.h"

#include "core/settings/TileSetting.h"
#include "engine/scene/AssetCatalogue.h"
#include "engine/scene/ParticleSystem.h"
#include "ingame/InGameLayout.h"
#include "ingame/board/tiles/RoundMoneyView.h"
#include "ingame/board/tiles/TileBackGroundView.h"
#include "ingame/board/tiles/TileInfoPanelView.h"
#include "ingame/board/tiles/TileSelectView.h"
#include "ingame/board/tiles/TileViewManager.h"
#include "ui/theme/Builders.h"
#include "ui/widgets/CustomNumberTextUI.h"

namespace Torv::App::InGame::View {
namespace {

using namespace Layout;
using Settings::TileSetting;

constexpr Color k_focusColor = Theme::k_gold;
constexpr Color k_sourceColor = Theme::k_blue;
constexpr float k_smokeTime = 0.3f;

Sprite BoardSprite(const std::string& name) {
    return AssetCatalogue::Instance().LoadSprite("Sprite/Board/" + name + ".png");
}

Image& AddPicture(Node& parent, std::string name, const std::string& sprite, float margin = 0) {
    Node& node = parent.AddChild(std::move(name)).Stretch(margin);
    return node.Add<Image>(BoardSprite(sprite));
}

/// A slow breath of scale, for the cursors.
ClipPlayer& AddPulse(Node& node) {
    // The curve begins and ends at 1, so the loop closes without a jump. As the clip plays on
    // enable, showing the node is enough to start it.
    auto& clip = node.Add<ClipPlayer>();
    clip.IsUnscaled = true;
    clip.AddState(
        "loop", 0.9f,
        [&node, curve = Curve{{{0, 1}, {0.5f, 1.06f, Ease::InOutSine}, {1, 1, Ease::InOutSine}}}](float time) {
            node.SetScale(curve.At(time));
        },
        true);
    clip.PlayOnEnable = "loop";
    return clip;
}

/// Sparkles that rise for as long as the node is shown.
Node& AddGlow(Node& parent, std::string name, Color color, float speed) {
    Node& node = parent.AddChild(std::move(name));
    node.SetAnchoredPosition({0, -40});
    // The speed argument is the upper bound: 90 lets sparkles rise at 54 to 90. The end colour is
    // the start colour with zero alpha, so they fade without changing hue.
    ParticleSettings settings{.Picture = AssetCatalogue::Instance().LoadSprite("Sprite/Effect/Sparkle.png"),
                              .Bursts = {{0, 1}},
                              .Duration = 0.25f,
                              .Loop = true,
                              .IsUnscaled = true,
                              .StartLifetime = {0.8f, 1.1f},
                              .StartSize = {14, 24},
                              .StartSpeed = {speed * 0.6f, speed},
                              .Direction = {80, 100},
                              .Radius = 60,
                              .EndScale = 0.3f,
                              .StartColor = color,
                              .EndColor = color.WithAlpha(0)};
    node.Add<ParticleSystem>(settings);
    node.SetActive(false);
    return node;
}

/// Puffs that cover the cell ("in") and clear away ("out"), on real time so they play during a draw.
ClipPlayer& AddSmoke(Node& cell) {
    Node& smoke = cell.AddChild("Smoke").Stretch();
    // Hidden by opacity and not by switching the node off, so it stays active and its clips only
    // have to be played.
    smoke.SetOpacity(0);
    std::vector<Node*> puffs;
    const Vec2 places[] = {{-34, -22}, {32, -26}, {-20, 26}, {26, 24}, {0, 0}};
    for (const Vec2 place : places) {
        Node& puff = smoke.AddChild("Puff").SetSize({96, 96}).SetAnchoredPosition(place);
        puff.Add<Image>(BoardSprite("Smoke"));
        puffs.push_back(&puff);
    }
    auto& clip = smoke.Add<ClipPlayer>();
    clip.IsUnscaled = true;
    // The list of puffs is copied into the closure, since the local one is gone by the time the
    // clip plays.
    clip.AddState("in", k_smokeTime, [&smoke, puffs](float time) {
        // OutBack overshoots 1 before it settles, which makes the puffs swell briefly; the lower
        // limit of 0 below keeps a scale from turning negative. Opacity is full at half time
        // already. Puffs with an odd index end 8% larger, so the cloud looks less even.
        const float t = Evaluate(Ease::OutBack, std::min(time, 1.0f));
        smoke.SetOpacity(std::min(1.0f, time * 2));
        for (std::size_t i = 0; i < puffs.size(); ++i)
            puffs[i]->SetScale(std::max(0.0f, t) * (1 + 0.08f * static_cast<float>(i % 2)));
    });
    // Lasts 0.36 s. Opacity falls from 1 to 0 while the puffs grow to 1.3, so the smoke thins out
    // as it spreads.
    clip.AddState("out", k_smokeTime * 1.2f, [&smoke, puffs](float time) {
        const float t = std::min(time, 1.0f);
        smoke.SetOpacity(1 - t);
        for (Node* puff : puffs)
            puff->SetScale(1 + 0.3f * t);
    });
    return clip;
}

/// The cards' descriptions show converted markup, whose links explain themselves under the pointer.
void AddDescriptionLinkHover(Node& card) {
    // Labels are found by node name, so a description under another name gets no link hover. The
    // second test leaves out labels that have been set up already.
    for (Label* label : card.GetAllInChildren<Label>())
        if (label->GetNode().Name() == "Description" && !label->GetNode().Get<TextHyperLinkInfo>())
            AddLinkHover(*label);
}

/// A card that fills its slot.
void AddFacilityCard(const TilePicking::CardSlot& slot) {
    // The card is built at the slot's present size, then stretched so that it keeps filling the
    // slot.
    Node& card = AddFacilityStatusCard(*slot.node, "Card", slot.node->Size()).GetNode().Stretch();
    AddDescriptionLinkHover(card);
}

// A ground is shown on the item status card; it has no card type of its own.
void AddGroundCard(const TilePicking::CardSlot& slot) {
    Node& card = AddItemStatusCard(*slot.node, "Card", slot.node->Size()).GetNode().Stretch();
    AddDescriptionLinkHover(card);
}

// The children are made from back to front: plot, ground, facility, range, glows, cursors,
// progress bar and smoke. Smoke comes last so that it covers the change beneath it; a new picture
// belongs at the place in this order where it should be drawn.
void BuildCell(Node& cell) {
    const float size = TileSetting::Instance()->TileSize;
    cell.SetSize({size, size}).SetHitArea(true);
    AddPicture(cell, "Plot", "Cell", 3);
    Node& groundRoot = cell.AddChild("Ground").Stretch(6);
    Node& facilityRoot = cell.AddChild("Facility").Stretch(8);
    // Over what stands on the cell, so a range reads on a built-up board.
    Node& range = AddPicture(cell, "Range", "Range", 6).GetNode();
    range.SetActive(false);
    Node& canUpgrade = AddGlow(cell, "CanUpgrade", Theme::k_gold, 90);
    Node& usingAbility = AddGlow(cell, "UsingAbility", Color::FromRgb(0x8FE3FF), 60);

    std::vector<ClipPlayer*> cursors;
    // The order carries meaning, because the view gets the cursors as a plain list: entry 0 is the
    // focus cursor and entry 1 the source cursor.
    for (const Color color : {k_focusColor, k_sourceColor}) {
        // The negative margin lets the cursor's frame reach past the edge of the cell.
        Image& cursor = AddPicture(cell, fmt::format("Cursor{}", cursors.size()), "Cursor", -6);
        cursor.SetColor(color);
        cursors.push_back(&AddPulse(cursor.GetNode()));
        cursor.GetNode().SetActive(false);
    }

    // On a tile of 150 the bar is 114 wide and its centre lies 55 below the cell's, which leaves
    // it just inside the lower edge.
    Bar& bar = Theme::AddBar(cell, "Progress", {size - 36, 22}, Theme::k_blue);
    bar.GetNode().SetAnchoredPosition({0, -size / 2 + 20});
    bar.GetNode().SetActive(false);

    std::vector<Node*> workPositions;
    // These nodes have no picture; only their positions count. All three lie below the cell's
    // centre, the middle one lowest.
    for (const Vec2 place : {Vec2{-36, -30}, Vec2{36, -30}, Vec2{0, -46}})
        workPositions.push_back(&cell.AddChild("Work").SetAnchoredPosition(place));

    ClipPlayer& smoke = AddSmoke(cell);
    cell.Add<TileView>(TileView::Parts{.facilityRoot = &facilityRoot,
                                       .groundRoot = &groundRoot,
                                       .progressBar = &bar,
                                       .progressBarImage = bar.Fill().Get<Image>(),
                                       .workPositions = workPositions,
                                       .workColor = Theme::k_blue,
                                       .upgradeAnimation = &smoke,
                                       .abilityRengeArea = &range,
                                       .selectCursorImages = cursors,
                                       .canUpgradeParticle = &canUpgrade,
                                       .usingAbilityParticle = &usingAbility});
}

void BuildBoard(Node& root) {
    // Made first among the nodes of the board layer, so it lies beneath the platform and the
    // cells. The tile manager receives it as its clickable area.
    Node& emptyArea = root.AddChild("EmptyArea").Stretch();
    emptyArea.SetSortOrder(k_boardLayer);
    const Rect board = k_board;
    // The platform rims the board by 22 on each side, hence 44 more in width and height.
    Node& platform =
        PlaceIn(root.AddChild("BoardPlatform"), Rect{board.x - 22, board.y - 22, board.width + 44, board.height + 44});
    platform.SetSortOrder(k_boardLayer);
    platform.Add<Image>(BoardSprite("Platform"), 40);
    Node& cells = root.AddChild("Board").Stretch();
    cells.SetSortOrder(k_boardLayer);
    cells.Add<TileViewManager>(TileViewManager::Parts{.clickableArea = &emptyArea});
}

/// Where the town of a slot stands: beside the board's edge at which that slot's workers arrive, in the room that the
/// columns and the strips leave. Slot 0 is the run's first worker, who has no town.
Rect TownArea(int slot) {
    // The slot has to be a valid index into the start positions; at() throws for any other.
    const Vec2Int start = TileSetting::Instance()->StartCharacterPostionIndex.at(static_cast<std::size_t>(slot));
    const Rect board = k_board;
    // The free strip between the ranking column and the board. Its width is used on the right side
    // as well.
    const float gapLeft = board.x - (k_ranking.x + k_ranking.width);
    // Start cells count rows downwards while canvas y grows upwards, so a row past the last one
    // lies under the board. The area runs from -540 to 20 above the board's lower edge: with
    // board.y at -300 it is 260 high and ends at -280. This test comes first, so a start that is
    // both below and to the side counts as below.
    if (start.y >= TileSetting::Instance()->TileHeight)
        return {-130, -540, 260, board.y + 20 + 540};
    // Begins 10 inside the ranking column's right edge and ends exactly at the board's left edge.
    if (start.x < 0)
        return {board.x - gapLeft - 10, -160, gapLeft + 10, 200};
    if (start.x >= TileSetting::Instance()->TileWidth)
        return {board.x + board.width, -160, gapLeft + 10, 200};
    // Whatever is left is taken as arriving from above: the area starts 20 below the board's upper
    // edge and is 120 high.
    return {-110, board.y + board.height - 20, 220, 120};
}

void BuildTowns(Node& root) {
    Node& towns = root.AddChild("BackgroundTowns").Stretch();
    towns.SetSortOrder(k_backdropLayer + 1);
    std::vector<ClipPlayer*> animations;
    std::vector<Node*> cities;
    // Entry i of both lists belongs to slot i + 1, whose workers start at start position i + 1.
    const int slots = static_cast<int>(std::ssize(TileSetting::Instance()->StartCharacterPostionIndex));
    // Starts at 1 because slot 0 has no town; with four start positions, three cities and three
    // clips are made.
    for (int slot = 1; slot < slots; ++slot) {
        Node& city = PlaceIn(towns.AddChild(fmt::format("Town{}", slot)), TownArea(slot));
        city.Add<Image>(BoardSprite("Town")).preserveAspect = true;
        city.SetActive(false);
        cities.push_back(&city);

        // The dust is a square on the city's longer side, so a city of 220 by 120 gets dust of 220
        // by 220.
        const float side = std::max(city.Size().x, city.Size().y);
        Node& dust = towns.AddChild(fmt::format("TownDust{}", slot)).SetSize({side, side});
        dust.SetOpacity(0);
        dust.Add<Image>(BoardSprite("Smoke"));
        auto& clip = dust.Add<ClipPlayer>();
        clip.IsUnscaled = true;
        // Ends at scale 0.3 + 0.9 = 1.2, exactly where the other clip begins, so playing one after
        // the other shows no jump. Opacity is full after two thirds of the time.
        clip.AddState("in", 0.35f, [&dust](float time) {
            dust.SetOpacity(std::min(1.0f, time * 1.5f));
            dust.SetScale(0.3f + 0.9f * Evaluate(Ease::OutBack, std::min(time, 1.0f)));
        });
        clip.AddState("out", 0.45f, [&dust](float time) {
            dust.SetOpacity(1 - std::min(time, 1.0f));
            dust.SetScale(1.2f + 0.3f * std::min(time, 1.0f));
        });
        animations.push_back(&clip);
    }
    towns.Add<TileBackGroundView>(animations, cities);
}

void BuildRoundMoney(Node& root) {
    Node& area = PlaceIn(root.AddChild("RoundMoney"), k_roundMoney);
    area.SetSortOrder(k_hudLayer);
    Image& pill = Theme::AddPanel(area, "Back", {0, 0}, Theme::PanelStyle::Pill);
    pill.GetNode().Stretch();
    pill.SetColor(Theme::k_cream);
    Label& caption =
        Theme::AddLabel(area, "Caption", Theme::UIText("BoardRoundMoney"), {0, 0}, Theme::TextStyle::Small);
    // The row is chained from the left: the caption runs from 22 to 172, the coin from there to
    // 208, and the number follows after a gap of 6. Widening one part means moving those after it.
    caption.GetNode().Place({0, 0.5f}, {22, 0}, {150, 44});
    caption.SetAlign(TextAlign::Left);
    caption.SetColor(Theme::k_softInk);
    Image& coin = Theme::AddIcon(area, "Coin", "Sprite/Icon/Coin.png", 36);
    coin.GetNode().Place({0, 0.5f}, {172, 0}, {36, 36});
    Label& number = Theme::AddLabel(area, "Value", "0", {0, 0}, Theme::TextStyle::Body);
    // Takes the rest of the width less 18 on the right: an area 400 wide leaves 168.
    number.GetNode().Place({0, 0.5f}, {214, 0}, {area.Size().x - 214 - 18, 44});
    number.SetAlign(TextAlign::Right);
    // Sits on the label's own node; the view receives both the label and this component.
    auto& custom = number.GetNode().Add<CustomNumberTextUI>(number);
    area.Add<RoundMoneyView>(number, custom);
}

void BuildInfoPanel(Node& root) {
    Node& panel = root.AddChild("TileInfoPanel").Stretch();
    panel.SetReceivesPointer(true);
    auto facility =
        TilePicking::AddCardSlot(panel, "FacilityCard", TilePicking::Column::Right, TilePicking::CardPlace::Whole);
    auto ground =
        TilePicking::AddCardSlot(panel, "GroundCard", TilePicking::Column::Left, TilePicking::CardPlace::Bottom);
    // The order is set on the two cards and not on the panel, which fills the whole canvas.
    for (const auto& slot : {facility, ground})
        slot.node->SetSortOrder(k_tileInfoLayer);
    // The cards must be built before the lookup of "Card/Body" further down: the name "Card" is
    // given in AddFacilityCard, and the node found is used at once as the parent of the preview
    // row.
    AddFacilityCard(facility);
    AddGroundCard(ground);

    // The level 2 preview is the facility card's last row, under its bonuses: inside the card, and over none of it.
    Node& body = *facility.node->Find("Card/Body");
    const Theme::LevelCheck level = Theme::AddLevelCheck(body, "EnhanceCheck", Theme::UIText("BoardEnhancePreview"),
                                                         {body.Size().x, Theme::k_touchSize});
    Node& check = *level.node;
    Node& on = *level.on;
    // The lit face fades in while the preview is on, and goes with it.
    auto& animation = check.Add<ClipPlayer>();
    animation.IsUnscaled = true;
    // Switches the lit face on before fading it, because the other clip leaves it inactive.
    animation.AddState("play", 0.2f, [&on](float time) {
        on.SetActive(true);
        on.SetOpacity(std::min(time, 1.0f));
    });
    // Has no length, so the lit face goes off at once instead of fading.
    animation.AddState("stop", 0, [&on](float) { on.SetActive(false); });
    // The whole row starts hidden, apart from the lit face inside it, which the clips control.
    check.SetActive(false);
    panel.Add<TileInfoPanelView>(TileInfoPanelView::Parts{
        .facility = facility, .ground = ground, .enhanceCheck = &check, .enhanceCheckAnimation = &animation});
}

void BuildTileSelect(Node& root) {
    Node& picker = root.AddChild("TileSelect").Stretch();
    auto overlay = TilePicking::BuildPickerOverlay(picker, "Overlay", Theme::UIText("BoardPlacePrompt"));
    auto& cancel = TilePicking::AddPickerButton(overlay, "Cancel", Theme::UIText("BoardCancelButton"));
    cancel.m_clickSEKey = SEKey::BackButton;
    cancel.m_useClickSE = false;
    // The card being placed on the right; what stands on the focused tile on the left.
    const auto focusFacility =
        TilePicking::AddCardSlot(picker, "FocusFacility", TilePicking::Column::Left, TilePicking::CardPlace::Top);
    // Top and bottom share the left column, so the facility and the ground of the focused tile can
    // be seen together. The card being placed has the right column to itself.
    const auto existGround =
        TilePicking::AddCardSlot(picker, "ExistGround", TilePicking::Column::Left, TilePicking::CardPlace::Bottom);
    const auto placedFacility =
        TilePicking::AddCardSlot(picker, "PlacedFacility", TilePicking::Column::Right, TilePicking::CardPlace::Whole);
    AddFacilityCard(focusFacility);
    AddGroundCard(existGround);
    AddFacilityCard(placedFacility);
    picker.Add<TileSelectView>(TileSelectView::Parts{.overlay = overlay,
                                                     .cancelButton = &cancel,
                                                     .focusFacility = focusFacility,
                                                     .existGround = existGround,
                                                     .placedFacility = placedFacility});
}

} // namespace

void RegisterTileTemplate() {
    // Whoever instantiates the address from TileSetting gets a node filled by BuildCell, complete
    // with its TileView.
    AssetCatalogue::Instance().AddTemplate(TileSetting::Instance()->TileAssetAddresss, BuildCell);
}

// The cell template is registered before the tile manager is added, so cells can be instantiated
// as soon as it runs. The picker is built last and comes after its siblings under the root.
void BuildBoardViews(Node& root) {
    RegisterTileTemplate();
    BuildTowns(root);
    BuildBoard(root);
    BuildRoundMoney(root);
    BuildInfoPanel(root);
    BuildTileSelect(root);
}

} // namespace Torv::App::InGame::View
