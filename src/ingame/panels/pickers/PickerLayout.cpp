/*
 * Builds the node trees for two board pickers, one that replaces what stands on a tile and one
 * that places a ground. Each builder adds a stretched node, fills a Parts struct with the overlay,
 * its buttons and its card slots, and then hands that struct to the view component it adds last.
 * The two slot helpers keep the layout alike: facility cards go to the top and ground cards to the
 * bottom of the left or right column.
 */
#include "ingame/InGameLayout.h"
#include "ingame/panels/PanelLayout.h"
#include "ingame/panels/pickers/GroundTileSelectView.h"
#include "ingame/panels/pickers/ReplaceTileSelectView.h"
#include "ui/theme/Builders.h"

namespace Torv::App::InGame::View {
namespace {

using namespace Theme;
using TilePicking::CardPlace;
using TilePicking::Column;

TilePicking::CardSlot FacilitySlot(Node& parent, std::string name, Column column) {
    TilePicking::CardSlot slot = TilePicking::AddCardSlot(parent, std::move(name), column, CardPlace::Top);
    if (column == Column::Right) {
        // On the right the token counters stay in view above the card.
        Node& node = *slot.node;
        const Rect area = node.WorldRect();
        // The slot's lower edge, area.y, stays where it is and its upper edge moves to `top`, so
        // the height is their difference and the centre their mean. With area.y at 100 and top at
        // 400 the slot becomes 300 high, centred on y 250.
        const float top = Layout::k_tokens.y - k_gap;
        node.SetSize({area.width, top - area.y});
        node.SetAnchoredPosition({node.AnchoredPosition().x, (top + area.y) / 2});
    }
    // The card takes its size from the slot, so it has to be added after the right column's slot
    // has been shortened.
    AddFacilityStatusCard(*slot.node, "Card", slot.node->Size()).GetNode().Stretch();
    return slot;
}

TilePicking::CardSlot GroundSlot(Node& parent, std::string name, Column column) {
    TilePicking::CardSlot slot = TilePicking::AddCardSlot(parent, std::move(name), column, CardPlace::Bottom);
    AddItemStatusCard(*slot.node, "Card", slot.node->Size(), false).GetNode().Stretch();
    return slot;
}

} // namespace

void BuildReplaceTileSelectView(Node& root) {
    Node& picker = root.AddChild("ReplaceTileSelect").Stretch();
    ReplaceTileSelectView::Parts parts;
    parts.overlay = TilePicking::BuildPickerOverlay(picker, "Overlay");
    // The remove buttons stand apart, under the left column, so the prompt keeps its room.
    RowLayout& removes = AddRow(*parts.overlay.root, "Removes", k_gap);
    // Two buttons of 242 take 484 of the 500 units, which leaves 16 for the gap between them.
    Layout::PlaceIn(removes.GetNode(), {-944, -532, 500, k_buttonSize.y});
    removes.alignment = {0, 0.5f};
    parts.removeFacilityButton =
        &AddButton<TorvButton>(removes.GetNode(), "RemoveFacility", UIText("RemoveFacilityButton"), ButtonStyle::Danger,
                               {242, k_buttonSize.y});
    parts.removeGroundButton = &AddButton<TorvButton>(removes.GetNode(), "RemoveGround", UIText("RemoveGroundButton"),
                                                      ButtonStyle::Danger, {242, k_buttonSize.y});
    parts.cancelButton = &TilePicking::AddPickerButton(parts.overlay, "Cancel", UIText("ReplaceCancelButton"));
    parts.cancelButton->m_clickSEKey = SEKey::BackButton;
    // Both start hidden. ReplaceSelectTileAsync shows the ones that fit the picked source, and
    // Close hides them again.
    parts.removeFacilityButton->GetNode().SetActive(false);
    parts.removeGroundButton->GetNode().SetActive(false);
    parts.focusFacility = FacilitySlot(picker, "SourceFacility", Column::Left);
    parts.existGround = GroundSlot(picker, "SourceGround", Column::Left);
    parts.destFacility = FacilitySlot(picker, "DestFacility", Column::Right);
    parts.destGround = GroundSlot(picker, "DestGround", Column::Right);
    // Awake searches the slots for their cards, so the slots must be filled before the component
    // is added.
    picker.Add<ReplaceTileSelectView>(std::move(parts));
}

void BuildGroundTileSelectView(Node& root) {
    Node& picker = root.AddChild("GroundTileSelect").Stretch();
    GroundTileSelectView::Parts parts;
    parts.overlay = TilePicking::BuildPickerOverlay(picker, "Overlay", UIText("GroundPlacementText"));
    // No button shares the bar.
    parts.overlay.prompt->GetNode().Stretch();
    parts.existFacility = FacilitySlot(picker, "ExistFacility", Column::Left);
    parts.existGround = GroundSlot(picker, "ExistGround", Column::Left);
    parts.placedGround = GroundSlot(picker, "PlacedGround", Column::Right);
    picker.Add<GroundTileSelectView>(std::move(parts));
}

} // namespace Torv::App::InGame::View
