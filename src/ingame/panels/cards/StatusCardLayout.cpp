/*
 * Builds the status cards for facilities and items, and the item row of a level. Both cards start
 * from one frame, a panel with a coloured band and title, and are laid out downwards from below
 * that band with offsets measured from the card's top edge. Sizes derive from the size the caller
 * passes in, so the same builder serves cards of different sizes. Texts and pictures are left
 * empty, and the returned component receives the pointers through which it fills them.
 */
#include "engine/scene/AssetCatalogue.h"
#include "engine/scene/ClipPlayer.h"
#include "ingame/panels/cards/FacilityStatusUI.h"
#include "ingame/panels/cards/ItemStatusUI.h"
#include "ui/theme/Builders.h"

namespace Torv::App::InGame::View {
namespace {

using namespace Theme;
using UI::Common::LightedGaugeUI;

constexpr float k_pad = 24;
constexpr float k_bandHeight = 76;
constexpr float k_pictureSide = 168;
constexpr Color k_lampOff = Color::FromRgb(0xE3D3B3);

/// Four stars that light up to a rarity.
LightedGaugeUI& AddRarityLamps(Node& parent, float width) {
    // Four stars of 36 with gaps of 4 take 156 units, so the width passed in should not be less.
    Node& row = AddRow(parent, "Rarity", 4, Vec2{width, 40}).GetNode();
    std::vector<ClipPlayer*> lamps;
    for (int i = 0; i < LightedGaugeUI::k_levelMax; ++i) {
        Image& star = AddIcon(row, fmt::format("Lamp{}", i), "Sprite/Panels/Star.png", 36);
        // Each star has its own clip player with three states of zero length, so playing a state
        // simply recolours the star at once. The state names come from the gauge, which selects
        // them by those names. Star and clips live on the same node, which keeps the captured
        // reference valid as long as the clips exist.
        auto& clips = star.GetNode().Add<ClipPlayer>();
        clips.AddState(LightedGaugeUI::k_off, 0, [&star](float) { star.SetColor(k_lampOff); });
        clips.AddState(LightedGaugeUI::k_on, 0, [&star](float) { star.SetColor(k_gold); });
        clips.AddState(LightedGaugeUI::k_max, 0, [&star](float) { star.SetColor(Color::FromRgb(0xFF8A3D)); });
        lamps.push_back(&clips);
    }
    return row.Add<LightedGaugeUI>(std::move(lamps));
}

/// A value with its icon and, beside it, the difference that abilities make.
Label& AddWorkValue(Node& parent, const std::string& name, const std::string& icon, Label*& difference) {
    // The row returns its value label, and the label for the difference comes back through the
    // reference parameter. In the 220 wide row the icon takes 0 to 40, the value 48 to 132 and the
    // pill 132 to 220. The pill is anchored on the right, so it follows when a caller changes the
    // row's width.
    Node& row = parent.AddChild(name).SetSize({220, 44});
    AddIcon(row, "Icon", icon, 40).GetNode().Place({0, 0.5f}, {0, 0}, {40, 40});
    Label& value = AddLabel(row, "Value", "", {84, 44});
    value.SetAlign(TextAlign::Left);
    value.GetNode().Place({0, 0.5f}, {48, 0}, {84, 44});
    Node& box = AddPanel(row, "Difference", {88, 40}, PanelStyle::Pill).GetNode();
    box.Get<Image>()->SetColor(k_cream);
    box.Place({1, 0.5f}, {0, 0}, {88, 40});
    difference = &AddLabel(box, "Value", "", {80, 36}, TextStyle::Small);
    difference->backdrop = k_cream;
    // The whole pill starts off, not just its text, so a value without a difference shows no empty
    // box.
    box.SetActive(false);
    return value;
}

void RegisterBuffRow() {
    // The catalogue is shared and outlives a single card, while this runs for every facility card
    // that is built. The check keeps the template from being added twice under one address.
    auto& assets = AssetCatalogue::Instance();
    if (assets.HasTemplate(k_facilityBuffUIAddress))
        return;
    // The lambda captures nothing, so the template does not depend on the card that happened to
    // register it.
    assets.AddTemplate(k_facilityBuffUIAddress, [](Node& node) {
        node.SetSize({124, 48});
        Image& background = AddPanel(node, "Background", {124, 48}, PanelStyle::Pill);
        background.SetColor(k_cream);
        background.GetNode().Stretch();
        Image& icon = AddIcon(node, "Icon", "", 40);
        icon.GetNode().Place({0, 0.5f}, {4, 0}, {40, 40});
        Label& text = AddLabel(node, "Value", "", {76, 44}, TextStyle::Small);
        text.backdrop = k_cream;
        // In the 124 wide row the icon covers 4 to 44 and the text 44 to 120, so they meet without
        // overlapping.
        text.GetNode().Place({1, 0.5f}, {-4, 0}, {76, 44});
        node.Add<FacilityBuffUI>(icon, text);
    });
}

/// A card panel with a band in the rarity's colour across its top, and the title on the band.
Node& AddCardFrame(Node& parent, std::string name, Vec2 size, Image*& band, Label*& title) {
    Node& card = AddPanel(parent, std::move(name), size, PanelStyle::Card).GetNode();
    band = &AddPanel(card, "Band", {size.x - 12, k_bandHeight}, PanelStyle::Rounded);
    // The band is 12 narrower than the card and set 6 below its top, which leaves an even margin
    // of 6 at the top and both sides.
    band->GetNode().Place({0.5f, 1}, {0, -6}, {size.x - 12, k_bandHeight});
    band->SetColor(k_tan);
    title = &AddLabel(band->GetNode(), "Title", "", {size.x - 2 * k_pad, k_bandHeight - 8}, TextStyle::Heading);
    title->backdrop = k_tan;
    return card;
}

} // namespace

FacilityStatusUI& AddFacilityStatusCard(Node& parent, std::string name, Vec2 size) {
    // Must come before the card is used, since the card creates its buff rows from the address
    // registered here.
    RegisterBuffRow();
    FacilityStatusUI::Parts parts;
    Label* title = nullptr;
    Node& card = AddCardFrame(parent, std::move(name), size, parts.rarityFrame, title);
    parts.titleText = title;
    const float inner = size.x - 2 * k_pad;
    // A running offset from the card's top edge, negative because y points up. It starts at -92:
    // the band's 76 and a space of 16.
    float top = -k_bandHeight - 16;

    Node& picture = AddPanel(card, "PictureBack", {k_pictureSide, k_pictureSide}, PanelStyle::Inset).GetNode();
    picture.Place({0, 1}, {k_pad, top}, {k_pictureSide, k_pictureSide});
    parts.image = &AddIcon(picture, "Picture", "", k_pictureSide - 16);

    // The column takes what the picture leaves. On a 440 wide card, inner is 392, so the column is
    // 224 less k_gap.
    Node& side = card.AddChild("Side").Place({1, 1}, {-k_pad, top}, {inner - k_pictureSide - k_gap, k_pictureSide});
    const float sideWidth = side.Size().x;
    parts.rarityGaugeUI = &AddRarityLamps(side, sideWidth);
    parts.rarityGaugeUI->GetNode().Place({0, 1}, {0, 0}, {sideWidth, 40});
    Node& levels = side.AddChild("DevelopmentLevel").Place({1, 1}, {0, 0}, {0, 40});
    for (int level = 1; level <= 5; ++level) {
        Node& marker = AddPanel(levels, fmt::format("Level{}", level), {76, 40}, PanelStyle::Pill).GetNode();
        marker.Get<Image>()->SetColor(Color::FromRgb(0xC2925C));
        // All five markers lie on the same spot at the right end of the star row, and they start
        // hidden. They are told apart by which one is active, and index 0 of the list is level 1.
        marker.Place({1, 0.5f}, {0, 0}, {76, 40});
        AddIcon(marker, "Icon", "Sprite/Icon/Development.png", 32).GetNode().Place({0, 0.5f}, {4, 0}, {32, 32});
        OnDark(AddLabel(marker, "Value", std::to_string(level), {36, 36}, TextStyle::Small))
            .GetNode()
            .Place({1, 0.5f}, {-6, 0}, {36, 36});
        marker.SetActive(false);
        parts.developmentLevelUI.push_back(&marker);
    }
    // The block takes the lower 100 of the column's 168, which leaves 28 below the 40 high stars.
    // Its two rows of 44 sit at its top and bottom with 12 between them.
    parts.statusRoot = &side.AddChild("Status").Place({0, 0}, {0, 0}, {sideWidth, 100});
    parts.workRewardText = &AddWorkValue(*parts.statusRoot, "Reward", "Sprite/Icon/Coin.png", parts.addWorkRewardText);
    // AddWorkValue returns the label, so the row is reached as its parent. Putting another node
    // between the two would make this move the wrong one.
    parts.workRewardText->GetNode().Parent()->Place({0, 1}, {0, 0}, {sideWidth, 44});
    parts.workTimeText = &AddWorkValue(*parts.statusRoot, "Time", "Sprite/Panels/Clock.png", parts.addWorkTimeText);
    parts.workTimeText->GetNode().Parent()->Place({0, 0}, {0, 0}, {sideWidth, 44});

    top -= k_pictureSide + k_gap;
    const float buffHeight = 56;
    // The description gets the height that is left. On a 480 high card, top is now -260 - k_gap,
    // so the result is 480 - 260 - 24 - 56 = 140 less the two gaps. A card must be higher than 340
    // plus those gaps, or the height is no longer positive.
    const float descriptionHeight = size.y + top - k_pad - buffHeight - k_gapSmall;
    Node& text = AddPanel(card, "DescriptionBack", {inner, descriptionHeight}, PanelStyle::Inset).GetNode();
    text.Place({0.5f, 1}, {0, top}, {inner, descriptionHeight});
    parts.descriptionText =
        &AddLabel(text, "Description", "", {inner - 24, descriptionHeight - 20}, TextStyle::Paragraph);
    parts.descriptionText->format.size = k_textSmall + 2;

    GridLayout& buffs = AddGrid(card, "Buffs", {124, 48}, 3, k_gapSmall);
    buffs.GetNode().Place({0.5f, 0}, {0, k_pad}, {inner, buffHeight});
    buffs.alignment = {0, 0.5f};
    parts.buffListRoot = &buffs.GetNode();
    // The list starts off, but its 56 units stay reserved, so the description does not change size
    // when buffs appear.
    parts.buffListRoot->SetActive(false);
    parts.buffUIAsset = k_facilityBuffUIAddress;
    return card.Add<FacilityStatusUI>(std::move(parts));
}

ItemStatusUI& AddItemStatusCard(Node& parent, std::string name, Vec2 size) {
    Image* band = nullptr;
    Label* title = nullptr;
    Node& card = AddCardFrame(parent, std::move(name), size, band, title);
    band->SetColor(k_sand);
    const float inner = size.x - 2 * k_pad;
    const float top = -k_bandHeight - 16;
    // A short card puts the text beside the picture, a tall one below it.
    const bool isShort = size.y < 2 * k_pictureSide + k_bandHeight;
    // A short card shrinks the picture to the height it has. At 380 there are 380 - 92 - 24 = 264
    // units, so the full 168 is kept, while a height of 260 gives 144.
    const float side = isShort ? std::min(k_pictureSide, size.y + top - k_pad) : k_pictureSide;
    Node& picture = AddPanel(card, "PictureBack", {side, side}, PanelStyle::Inset).GetNode();
    picture.Place({0, 1}, {k_pad, top}, {side, side});
    Image& image = AddIcon(picture, "Picture", "", side - 16);
    // The stars go under the picture on a short card, so they get its width. On a tall one they
    // get the space to its right.
    LightedGaugeUI& lamps = AddRarityLamps(card, isShort ? side : inner - side - k_gap);
    if (isShort)
        lamps.GetNode().SetScale(0.8f).Place({0, 0}, {k_pad, 6}, {side, 40});
    else
        lamps.GetNode().Place({1, 1}, {-k_pad, top}, {inner - side - k_gap, 40});
    // At 500 by 380 the text box is 452 - 168 = 284 less k_gap wide and 264 high. A tall card
    // gives the text the full inner width but takes the picture and one gap off its height.
    const Vec2 textSize =
        isShort ? Vec2{inner - side - k_gap, size.y + top - k_pad} : Vec2{inner, size.y + top - side - k_gap - k_pad};
    Node& back = AddPanel(card, "DescriptionBack", textSize, PanelStyle::Inset).GetNode();
    if (isShort)
        back.Place({1, 1}, {-k_pad, top}, textSize);
    else
        back.Place({0.5f, 1}, {0, top - side - k_gap}, textSize);
    // The label is 24 narrower and 20 lower than its inset panel, which keeps the text off the
    // border.
    Label& description = AddLabel(back, "Description", "", textSize - Vec2{24, 20}, TextStyle::Paragraph);
    description.format.size = k_textSmall + 2;
    return card.Add<ItemStatusUI>(*title, description, &lamps, image);
}

LevelItemUI& AddLevelItemRow(Node& parent, std::string name, float width) {
    Node& row = AddPanel(parent, std::move(name), {width, 112}, PanelStyle::Inset).GetNode();
    Image& image = AddIcon(row, "Picture", "", 88);
    image.GetNode().Place({0, 0.5f}, {12, 0}, {88, 88});
    // The 124 is made up of 12 before the picture, its 88, 12 between and 12 at the end. In a row
    // 600 wide the text is 476 and runs from 112 to 588.
    Label& description = AddLabel(row, "Description", "", {width - 124, 96}, TextStyle::Paragraph);
    description.format.size = k_textSmall;
    description.SetAlign(TextAlign::Left, TextVerticalAlign::Middle);
    description.GetNode().Place({1, 0.5f}, {-12, 0}, {width - 124, 96});
    return row.Add<LevelItemUI>(image, description);
}

} // namespace Torv::App::InGame::View
