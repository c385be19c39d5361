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
    AddFacilityStatusCard(*slot.node, "Card", slot.node->Size()).GetNode().Stretch();
    return slot;
}

TilePicking::CardSlot GroundSlot(Node& parent, std::string name, Column column) {
    TilePicking::CardSlot slot = TilePicking::AddCardSlot(parent, std::move(name), column, CardPlace::Bottom);
    AddItemStatusCard(*slot.node, "Card", slot.node->Size()).GetNode().Stretch();
    return slot;
}

} // namespace

void BuildReplaceTileSelectView(Node& root) {
    Node& picker = root.AddChild("ReplaceTileSelect").Stretch();
    ReplaceTileSelectView::Parts parts;
    parts.overlay = TilePicking::BuildPickerOverlay(picker, "Overlay");
    parts.removeFacilityButton = &TilePicking::AddPickerButton(parts.overlay, "RemoveFacility",
                                                               UIText("RemoveFacilityButton"), ButtonStyle::Danger);
    parts.removeGroundButton =
        &TilePicking::AddPickerButton(parts.overlay, "RemoveGround", UIText("RemoveGroundButton"), ButtonStyle::Danger);
    parts.cancelButton = &TilePicking::AddPickerButton(parts.overlay, "Cancel", UIText("ReplaceCancelButton"));
    parts.cancelButton->m_clickSEKey = SEKey::BackButton;
    parts.removeFacilityButton->GetNode().SetActive(false);
    parts.removeGroundButton->GetNode().SetActive(false);
    parts.focusFacility = FacilitySlot(picker, "SourceFacility", Column::Left);
    parts.existGround = GroundSlot(picker, "SourceGround", Column::Left);
    parts.destFacility = FacilitySlot(picker, "DestFacility", Column::Right);
    parts.destGround = GroundSlot(picker, "DestGround", Column::Right);
    picker.Add<ReplaceTileSelectView>(std::move(parts));
}

void BuildGroundTileSelectView(Node& root) {
    Node& picker = root.AddChild("GroundTileSelect").Stretch();
    GroundTileSelectView::Parts parts;
    parts.overlay = TilePicking::BuildPickerOverlay(picker, "Overlay", UIText("GroundPlacementText"));
    parts.existFacility = FacilitySlot(picker, "ExistFacility", Column::Left);
    parts.existGround = GroundSlot(picker, "ExistGround", Column::Left);
    parts.placedGround = GroundSlot(picker, "PlacedGround", Column::Right);
    picker.Add<GroundTileSelectView>(std::move(parts));
}

} // namespace Torv::App::InGame::View
