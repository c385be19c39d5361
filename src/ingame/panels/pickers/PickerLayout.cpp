#include "ingame/InGameLayout.h"
#include "ingame/panels/PanelLayout.h"
#include "ingame/panels/pickers/GroundTileSelectView.h"
#include "ingame/panels/pickers/ReplaceTileSelectView.h"
#include "ui/theme/Builders.h"

namespace Torv::App::InGame::View {
namespace {

using namespace Theme;

/// Card areas: a tall facility card low in a side column and a short ground card above it.
constexpr float k_cardSlide = 560;
constexpr Vec2 k_facilityCard{500, 600};
constexpr Vec2 k_groundCard{500, 260};
constexpr float k_facilityCardY = -440 + 300;
constexpr float k_groundCardY = 180 + 130;

/// A card that waits outside the screen on its column's side and slides in over the column.
template <class Card>
Card& AddSlidingCard(Node& parent, const std::string& name, bool isLeft, bool isFacility, UIMoveController*& mover) {
    const Vec2 size = isFacility ? k_facilityCard : k_groundCard;
    Card* card = nullptr;
    if constexpr (std::is_same_v<Card, FacilityStatusUI>)
        card = &AddFacilityStatusCard(parent, name, size);
    else
        card = &AddItemStatusCard(parent, name, size);
    const float columnX = isLeft ? -694 : 694;
    const float outside = isLeft ? -k_cardSlide : k_cardSlide;
    card->GetNode().SetAnchoredPosition({columnX + outside, isFacility ? k_facilityCardY : k_groundCardY});
    mover = &card->GetNode().template Add<UIMoveController>(Vec2{-outside, 0}, 0.25f);
    return *card;
}

Label& AddPrompt(Node& root, float width) {
    Node& prompt = AddPanel(root, "Prompt", Layout::k_prompt.Size(), PanelStyle::Window).GetNode();
    Layout::PlaceIn(prompt, Layout::k_prompt);
    Label& text = AddLabel(prompt, "Text", "", {width, 80});
    text.backdrop = k_cream;
    text.GetNode().Place({0, 0.5f}, {36, 0}, {width, 80});
    return text;
}

} // namespace

void BuildReplaceTileSelectView(Node& root) {
    Node& top = root.AddChild("ReplaceTileSelect").Stretch().SetSortOrder(Layout::k_choiceLayer);
    top.SetReceivesPointer(true);
    ReplaceTileSelectView::Parts parts;
    Node& overlay = top.AddChild("Root").Stretch();
    parts.rootUI = &overlay;
    parts.replacementLocationText = &AddPrompt(overlay, 500);
    Node& prompt = *overlay.Find("Prompt");
    parts.cancelButton =
        &AddButton<TorvButton>(prompt, "Cancel", UIText("ReplaceCancelButton"), ButtonStyle::Secondary, {260, 80});
    parts.cancelButton->GetNode().Place({1, 0.5f}, {-16, 0}, {260, 80});
    RowLayout& removes = AddRow(overlay, "Removes", k_gap);
    removes.GetNode().Place({0.5f, 0.5f}, {694, -486}, {500, 96});
    parts.removeFacilityButton = &AddButton<TorvButton>(removes.GetNode(), "RemoveFacility",
                                                        UIText("RemoveFacilityButton"), ButtonStyle::Danger, {240, 96});
    parts.removeGroundButton = &AddButton<TorvButton>(removes.GetNode(), "RemoveGround", UIText("RemoveGroundButton"),
                                                      ButtonStyle::Danger, {240, 96});
    parts.removeFacilityButton->GetNode().SetActive(false);
    parts.removeGroundButton->GetNode().SetActive(false);
    parts.focusFacilityInfoPanel =
        &AddSlidingCard<FacilityStatusUI>(overlay, "SourceFacility", true, true, parts.focusFacilityInfoMoveController);
    parts.existGroundInfoPanel =
        &AddSlidingCard<ItemStatusUI>(overlay, "SourceGround", true, false, parts.existGroundMoveController);
    parts.destFacilityInfoPanel = &AddSlidingCard<FacilityStatusUI>(overlay, "DestFacility", false, true,
                                                                    parts.destFacilityInfoPanelMoveController);
    parts.destGroundInfoPanel =
        &AddSlidingCard<ItemStatusUI>(overlay, "DestGround", false, false, parts.destGroundInfoPanelMoveController);
    overlay.SetActive(false);
    top.Add<ReplaceTileSelectView>(parts);
}

void BuildGroundTileSelectView(Node& root) {
    Node& top = root.AddChild("GroundTileSelect").Stretch().SetSortOrder(Layout::k_choiceLayer);
    GroundTileSelectView::Parts parts;
    Node& overlay = top.AddChild("Root").Stretch();
    parts.rootUI = &overlay;
    parts.promptText = &AddPrompt(overlay, 788);
    parts.promptText->SetText(UIText("GroundPlacementText"));
    parts.promptText->SetAlign(TextAlign::Center);
    parts.existFacilityInfoPanel =
        &AddSlidingCard<FacilityStatusUI>(overlay, "ExistFacility", true, true, parts.existFacilityMoveController);
    parts.existGroundInfoPanel =
        &AddSlidingCard<ItemStatusUI>(overlay, "ExistGround", true, false, parts.existGroundMoveController);
    parts.placedGroundInfoPanel =
        &AddSlidingCard<ItemStatusUI>(overlay, "PlacedGround", false, false, parts.placedGroundMoveController);
    overlay.SetActive(false);
    top.Add<GroundTileSelectView>(parts);
}

} // namespace Torv::App::InGame::View
