/*
 * Builds the node trees of the facility card, the item card, the level item row and the choosable
 * card. The first two share a frame and take their measures from the card's height, then place
 * their text, lamps and values around the picture. The status builders end by adding the component
 * that later fills the widgets, so its widgets must exist by then. Offsets are measured from an
 * anchor: with the anchor at the top edge, a negative y goes down.
 */
#include "engine/scene/AssetCatalogue.h"
#include "engine/scene/ClipPlayer.h"
#include "ingame/cards/ChoosableUIElement.h"
#include "ingame/cards/FacilityStatusUI.h"
#include "ingame/cards/ItemStatusUI.h"
#include "ingame/cards/TextHyperLinkInfo.h"
#include "ui/theme/Builders.h"

namespace Torv::App::InGame::View {
namespace {

using namespace Theme;
using UI::Common::LightedGaugeUI;

constexpr float k_pad = 16;
constexpr Color k_lampOff = Color::FromRgb(0xE3D3B3);
constexpr Color k_lampMax = Color::FromRgb(0xFF8A3D);
constexpr Vec2 k_buffSize{128, 48};

/// The measures of a card: a tall card has a larger picture and stacks its values.
struct CardMetrics {
    float band;
    float picture;
    bool isTall;

    // Height alone decides: at 560 the band is 76 and the picture 168, at 559 they are 60 and 112.
    explicit CardMetrics(Vec2 size)
        : band(size.y >= 560 ? 76 : 60), picture(size.y >= 560 ? 168 : 112), isTall(size.y >= 560) {}

    // Lamps and two value rows have to fit in the picture's height: 34 + 2 * 44 + 4 = 126 of 168
    // on a tall card, 28 + 2 * 38 + 4 = 108 of 112 on a short one. A larger row soon overlaps the
    // lamps on a short card.
    float Row() const { return isTall ? 44 : 38; }
    float Lamp() const { return isTall ? 34 : 28; }
};

/// Four stars that light up to a rarity.
LightedGaugeUI& AddRarityLamps(Node& parent, Vec2 size) {
    Node& row = AddRow(parent, "Rarity", 2, size).GetNode();
    row.Get<RowLayout>()->alignment = {0, 0.5f};
    std::vector<ClipPlayer*> lamps;
    for (int i = 0; i < LightedGaugeUI::k_levelMax; ++i) {
        Image& star = AddIcon(row, fmt::format("Lamp{}", i), "Sprite/Panels/Star.png", size.y);
        star.SetColor(k_lampOff);
        // The gauge drives a star through named states of zero length, each of which only sets a
        // colour. The callbacks hold a reference to the star, whose node also owns the player.
        auto& clips = star.GetNode().Add<ClipPlayer>();
        clips.AddState(LightedGaugeUI::k_off, 0, [&star](float) { star.SetColor(k_lampOff); });
        clips.AddState(LightedGaugeUI::k_on, 0, [&star](float) { star.SetColor(k_gold); });
        clips.AddState(LightedGaugeUI::k_max, 0, [&star](float) { star.SetColor(k_lampMax); });
        lamps.push_back(&clips);
    }
    return row.Add<LightedGaugeUI>(std::move(lamps));
}

/// A value with its icon and, after it, the difference that abilities make, in a pill of its own.
Label& AddWorkValue(Node& parent, const std::string& name, const std::string& icon, Vec2 size, Label*& difference) {
    Node& row = parent.AddChild(name).SetSize(size);
    const float side = size.y - 6;
    AddIcon(row, "Icon", icon, side).GetNode().Place({0, 0.5f}, {0, 0}, {side, side});
    // What is left after the icon, a gap of 6 and the difference pill of 84. A row of 300 by 38
    // has an icon of 32 and a value width of 178.
    const float valueWidth = size.x - side - 6 - 84;
    Label& value = AddLabel(row, "Value", "", {valueWidth, size.y});
    value.SetAlign(TextAlign::Left);
    value.GetNode().Place({0, 0.5f}, {side + 6, 0}, {valueWidth, size.y});
    Node& box = AddPanel(row, "Difference", {84, side}, PanelStyle::Pill).GetNode();
    box.Get<Image>()->SetColor(k_cream);
    box.Place({1, 0.5f}, {0, 0}, {84, side});
    // Handed back through the reference parameter. The pill must stay this label's direct parent,
    // since showing or hiding a difference acts on the parent.
    difference = &AddLabel(box, "Value", "", {76, side - 4}, TextStyle::Small);
    difference->backdrop = k_cream;
    box.SetActive(false);
    return value;
}

void RegisterBuffRow() {
    auto& assets = AssetCatalogue::Instance();
    // Each facility card calls this, but the template is added only once.
    if (assets.HasTemplate(k_facilityBuffUIAddress))
        return;
    assets.AddTemplate(k_facilityBuffUIAddress, [](Node& node) {
        node.SetSize(k_buffSize);
        Image& background = AddPanel(node, "Background", k_buffSize, PanelStyle::Pill);
        background.SetColor(k_cream);
        background.GetNode().Stretch();
        // Starts without a picture; the row's setup gives it the icon of the bonus.
        Image& icon = AddIcon(node, "Icon", "", 38);
        icon.GetNode().Place({0, 0.5f}, {6, 0}, {38, 38});
        Label& text = AddLabel(node, "Value", "", {76, 42}, TextStyle::Small);
        text.backdrop = k_cream;
        text.GetNode().Place({1, 0.5f}, {-6, 0}, {76, 42});
        node.Add<FacilityBuffUI>(icon, text);
    });
}

/// A card panel with a band across its top for the title, and the picture in a sunken frame below it.
struct CardFrame {
    Node* card;
    Image* band;
    Label* title;
    Image* picture;
};

CardFrame AddCardFrame(Node& parent, std::string name, Vec2 size, const CardMetrics& metrics) {
    Node& card = AddPanel(parent, std::move(name), size, PanelStyle::Card).GetNode();
    // 12 narrower than the card and 6 below its top, which leaves a margin of 6 at the top and at
    // both sides.
    Image& band = AddPanel(card, "Band", {size.x - 12, metrics.band}, PanelStyle::Rounded);
    band.GetNode().Place({0.5f, 1}, {0, -6}, {size.x - 12, metrics.band});
    band.SetColor(k_tan);
    Label& title = AddLabel(band.GetNode(), "Title", "", {size.x - 2 * k_pad - 12, metrics.band - 8},
                            metrics.isTall ? TextStyle::Heading : TextStyle::Body);
    title.backdrop = k_tan;
    // The offset of the picture's top from the card's top: band, margin and a small gap. Both card
    // builders repeat this formula to line their own parts up with the picture, so change all
    // three together.
    const float top = -metrics.band - 6 - k_gapSmall;
    Node& back = AddPanel(card, "PictureBack", {metrics.picture, metrics.picture}, PanelStyle::Inset).GetNode();
    back.Place({0, 1}, {k_pad, top}, {metrics.picture, metrics.picture});
    Image& picture = AddIcon(back, "Picture", "", metrics.picture - 12);
    return {&card, &band, &title, &picture};
}

/// A wrapped description that fills its sunken box.
Label& AddDescription(Node& parent, Vec2 size) {
    Node& back = AddPanel(parent, "DescriptionBack", size, PanelStyle::Inset).GetNode();
    // The 24 and 16 taken off are the sums of the insets of 12 and 8 that the stretch below uses.
    Label& description = AddLabel(back, "Description", "", size - Vec2{24, 16}, TextStyle::Paragraph);
    description.format.size = k_textSmall + 2;
    description.format.lineHeight = 1.3f;
    description.GetNode().Stretch(12, 8, 12, 8);
    AddLinkHover(description);
    // The result is the inner label; callers that place or weight the box go through its parent.
    return description;
}

} // namespace

FacilityStatusUI& AddFacilityStatusCard(Node& parent, std::string name, Vec2 size) {
    RegisterBuffRow();
    const CardMetrics metrics(size);
    const CardFrame frame = AddCardFrame(parent, std::move(name), size, metrics);
    Node& card = *frame.card;
    FacilityStatusUI::Parts parts;
    parts.titleText = frame.title;
    parts.image = frame.picture;
    parts.rarityFrame = frame.band;
    const float inner = size.x - 2 * k_pad;
    const float top = -metrics.band - 6 - k_gapSmall;

    // Beside the picture: rarity and development level on top, the work values below.
    const Vec2 sideSize{inner - metrics.picture - k_gap, metrics.picture};
    Node& side = card.AddChild("Side").Place({1, 1}, {-k_pad, top}, sideSize);
    parts.rarityGaugeUI = &AddRarityLamps(side, {sideSize.x, metrics.Lamp()});
    parts.rarityGaugeUI->GetNode().Place({0, 1}, {0, 0}, {sideSize.x, metrics.Lamp()});
    // The development level is a badge on the picture's corner.
    Node& pictureBack = *frame.picture->GetNode().Parent();
    // Five badges share one spot and start hidden. They are pushed in rising order because element
    // i of the list stands for level i + 1.
    for (int level = 1; level <= 5; ++level) {
        Node& marker = AddPanel(pictureBack, fmt::format("Development{}", level), {76, 36}, PanelStyle::Pill).GetNode();
        marker.Get<Image>()->SetColor(Color::FromRgb(0x8C5A2B));
        // Hangs over the frame's lower right corner, 10 to the right and 8 down.
        marker.Place({1, 0}, {10, -8}, {76, 36});
        AddIcon(marker, "Icon", "Sprite/Icon/Development.png", 28).GetNode().Place({0, 0.5f}, {6, 0}, {28, 28});
        OnDark(AddLabel(marker, "Value", std::to_string(level), {36, 32}, TextStyle::Small))
            .GetNode()
            .Place({1, 0.5f}, {-6, 0}, {36, 32});
        marker.SetActive(false);
        parts.developmentLevelUI.push_back(&marker);
    }
    const Vec2 valueSize{sideSize.x, metrics.Row()};
    // Two rows with 4 between them: 80 high on a short card, 92 on a tall one. The reward row goes
    // to its top and the time row to its bottom.
    Node& status = side.AddChild("Status").Place({0, 0}, {0, 0}, {sideSize.x, 2 * metrics.Row() + 4});
    parts.statusRoot = &status;
    parts.workRewardText = &AddWorkValue(status, "Reward", "Sprite/Icon/Coin.png", valueSize, parts.addWorkRewardText);
    parts.workTimeText = &AddWorkValue(status, "Time", "Sprite/Panels/Clock.png", valueSize, parts.addWorkTimeText);
    // The builder returned the value's label, so the row to place is its parent.
    parts.workRewardText->GetNode().Parent()->Place({0, 1}, {0, 0}, valueSize);
    parts.workTimeText->GetNode().Parent()->Place({0, 0}, {0, 0}, valueSize);

    // Below: the description, which takes the room the bonuses leave.
    const float bodyTop = top - metrics.picture - k_gapSmall;
    // bodyTop is negative, so adding it takes off everything above. With a small gap of g, a card
    // 500 high has bodyTop -178 - 2g and a body of 306 - 2g.
    const Vec2 bodySize{inner, size.y + bodyTop - k_pad};
    ColumnLayout& body = AddColumn(card, "Body", k_gapSmall, bodySize);
    body.stretch = true;
    body.GetNode().Place({0.5f, 1}, {0, bodyTop}, bodySize);
    parts.descriptionText = &AddDescription(body.GetNode(), bodySize);
    // The weight goes on the sunken box, the column's direct child, so that the box gives way when
    // the bonus grid is shown.
    parts.descriptionText->GetNode().Parent()->Add<LayoutElement>(1);
    GridLayout& buffs = AddGrid(body.GetNode(), "Buffs", k_buffSize, 0, k_gapSmall);
    buffs.alignment = {0, 0.5f};
    buffs.GetNode().SetSize({inner, k_buffSize.y});
    parts.buffListRoot = &buffs.GetNode();
    // Hidden until there are bonuses to show, so an empty strip takes no room from the
    // description.
    parts.buffListRoot->SetActive(false);
    parts.buffUIAsset = k_facilityBuffUIAddress;
    return card.Add<FacilityStatusUI>(std::move(parts));
}

ItemStatusUI& AddItemStatusCard(Node& parent, std::string name, Vec2 size, bool hasRarity) {
    const CardMetrics metrics(size);
    const CardFrame frame = AddCardFrame(parent, std::move(name), size, metrics);
    Node& card = *frame.card;
    // The shared frame comes in tan. Band and title backdrop are changed together to keep them the
    // same colour.
    frame.band->SetColor(k_sand);
    frame.title->backdrop = k_sand;
    const float inner = size.x - 2 * k_pad;
    const float top = -metrics.band - 6 - k_gapSmall;
    // A tall card has its text below the picture, a short one beside it, with the lamps under the picture.
    LightedGaugeUI* lamps = nullptr;
    // With the text below, the description gets the full inner width and the lamps stand beside
    // the picture. A card 600 high leaves 334 - 2g for the text, where g is the small gap.
    if (metrics.isTall) {
        if (hasRarity) {
            lamps = &AddRarityLamps(card, {inner - metrics.picture - k_gap, 40});
            lamps->GetNode().Place({1, 1}, {-k_pad, top}, {inner - metrics.picture - k_gap, 40});
        }
        const float textTop = top - metrics.picture - k_gapSmall;
        const Vec2 textSize{inner, size.y + textTop - k_pad};
        Label& description = AddDescription(card, textSize);
        description.GetNode().Parent()->Place({0.5f, 1}, {0, textTop}, textSize);
        return card.Add<ItemStatusUI>(*frame.title, description, lamps, *frame.picture);
    }
    if (hasRarity) {
        lamps = &AddRarityLamps(card, {metrics.picture, 24});
        // The lamps start 6 below the picture and are 24 high, so a short card with rarity needs a
        // height of at least 208 plus the small gap.
        lamps->GetNode().Place({0, 1}, {k_pad, top - metrics.picture - 6}, {metrics.picture, 24});
    }
    const Vec2 textSize{inner - metrics.picture - k_gap, size.y + top - k_pad};
    Label& description = AddDescription(card, textSize);
    description.GetNode().Parent()->Place({1, 1}, {-k_pad, top}, textSize);
    // Without rarity, lamps is still null here, and the component then skips the gauge.
    return card.Add<ItemStatusUI>(*frame.title, description, lamps, *frame.picture);
}

LevelItemUI& AddLevelItemRow(Node& parent, std::string name, float width, float height) {
    Node& row = AddPanel(parent, std::move(name), {width, height}, PanelStyle::Inset).GetNode();
    Image& image = AddIcon(row, "Picture", "", 88);
    image.GetNode().Place({0, 0.5f}, {12, 0}, {88, 88});
    // 124 is the left margin of 12, the picture of 88, a gap of 12 and the right margin of 12. The
    // default height of 124 leaves 112 for the text.
    const Vec2 textSize{width - 124, height - 12};
    Label& description = AddLabel(row, "Description", "", textSize, TextStyle::Paragraph);
    description.format.size = k_textSmall;
    description.SetAlign(TextAlign::Left, TextVerticalAlign::Middle);
    description.GetNode().Place({1, 0.5f}, {-12, 0}, textSize);
    return row.Add<LevelItemUI>(image, description);
}

// Returns the outer node and the parts for a choosable element, but adds no such component itself.
// The outer node keeps the card's size and place, while the body inside it is the rect handed
// over.
std::pair<Node*, ChoosableUIElement::Parts> AddChoosableCard(Node& parent, std::string name, Vec2 size,
                                                             const std::function<void(Node& body)>& addFace) {
    Node& card = parent.AddChild(std::move(name)).SetSize(size);
    Node& body = card.AddChild("Body").Stretch();
    ChoosableUIElement::Parts parts;
    parts.rect = &body;
    parts.frameButton = &body.Add<TorvButton>();
    parts.frameButton->m_useClickSE = false;
    // Runs before the glow is added, so the glow comes after the face among the body's children.
    addFace(body);
    Image& glow = AddPanel(body, "Focus", size + Vec2{20, 20}, PanelStyle::Frame);
    glow.SetColor(k_gold);
    // Ignores the pointer because it covers the whole card and would otherwise catch input meant
    // for the button.
    glow.GetNode().SetReceivesPointer(false).SetActive(false);
    parts.selectImage = &glow.GetNode();
    parts.selectUpOffset = 36;
    return {&card, parts};
}

} // namespace Torv::App::InGame::View
