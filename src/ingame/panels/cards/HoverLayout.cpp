/*
 * Builds the two hover layers: the facility card with the commentary panel, and the item card.
 * Both layers stretch over the canvas and hold panels that start hidden, for their components to
 * place and show.
 */
#include "ingame/InGameLayout.h"
#include "ingame/cards/MouseOverInfo.h"
#include "ingame/panels/PanelLayout.h"
#include "ingame/panels/cards/ItemInfoPanelView.h"
#include "ui/theme/Builders.h"

namespace Torv::App::InGame::View {

using namespace Theme;

MouseOverInfo& AddMouseOverInfo(Node& root) {
    Node& top = root.AddChild("MouseOverInfo").Stretch().SetSortOrder(Layout::k_hoverLayer);
    // The layer covers the whole canvas and would otherwise come between the pointer and the
    // things whose hovering it explains.
    top.SetReceivesPointer(false);
    MouseOverInfo::Parts parts;
    Node& facility = top.AddChild("Facility").SetSize({440, 480});
    parts.facilityStatusUI = &AddFacilityStatusCard(facility, "Card", {440, 480});
    parts.facilityStatusUI->GetNode().Stretch();
    parts.facilityRectTrans = &facility;
    parts.facilityRootObject = &facility;
    // Half of the 440 by 480 card plus 20 each way, so a new card size needs a new offset.
    parts.facilityOffset = {240, 260};
    // The commentary panel takes the height of its text.
    Node& commentary = AddPanel(top, "Commentary", {520, 88}, PanelStyle::Dark).GetNode();
    auto& column = commentary.Add<ColumnLayout>();
    column.padding = Padding(20, 16);
    column.stretch = true;
    column.fit = Fit::Height;
    // The 480 width is the panel's 520 less the column's padding of 20 on both sides.
    Label& text = OnDark(AddLabel(commentary, "Text", "", {480, 56}, TextStyle::Paragraph));
    text.format.size = k_textSmall;
    text.fit = Fit::Height;
    parts.commentaryText = &text;
    parts.commentaryRectTrans = &commentary;
    parts.commentaryRootObject = &commentary;
    parts.commentaryOffset = {290, 120};
    facility.SetActive(false);
    commentary.SetActive(false);
    return top.Add<MouseOverInfo>(parts);
}

void BuildItemInfoPanelView(Node& root) {
    // One layer below the mouse-over info, which therefore draws above this card.
    Node& top = root.AddChild("ItemInfoPanel").Stretch().SetSortOrder(Layout::k_hoverLayer - 1);
    top.SetReceivesPointer(false);
    Node& panel = top.AddChild("Panel").SetSize({500, 380});
    ItemStatusUI& card = AddItemStatusCard(panel, "Card", {500, 380});
    card.GetNode().Stretch();
    panel.SetActive(false);
    top.Add<ItemInfoPanelView>(panel, card, 24);
}

} // namespace Torv::App::InGame::View
