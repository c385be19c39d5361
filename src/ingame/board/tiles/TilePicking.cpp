#include "ingame/board/tiles/TilePicking.h"

#include "ingame/InGameLayout.h"

namespace Torv::App::InGame::View::TilePicking {
namespace {

/// How far a card slides, from beyond the screen's edge into its column.
constexpr float k_slide = 560;
constexpr float k_slideTime = 0.3f;
/// The prompt bar's buttons, inset from its right end.
constexpr Vec2 k_pickerButtonSize{300, 88};
constexpr float k_barInset = 8;

Rect CardArea(Column column, CardPlace place) {
    const Rect whole = column == Column::Left ? Layout::k_leftCard : Layout::k_rightCard;
    if (place == CardPlace::Whole)
        return whole;
    // Two cards need more than a column's card area. On the left they reach up over the development gauge, whose
    // counters a pick may cover; on the right, where the token counters stay in view above, down to the bottom
    // of the pickers' prompt bar, beside it.
    constexpr float groundHeight = 300;
    const float bottom = column == Column::Left ? whole.y : Layout::k_prompt.y;
    const float top = column == Column::Left ? Layout::k_developmentLevel.y + Layout::k_developmentLevel.height
                                             : Layout::k_tokens.y - 4;
    if (place == CardPlace::Bottom)
        return {whole.x, bottom, whole.width, groundHeight};
    const float y = bottom + groundHeight + Theme::k_gap;
    return {whole.x, y, whole.width, top - y};
}

} // namespace

PickerOverlay BuildPickerOverlay(Node& parent, std::string name, LiveText prompt) {
    Node& root = parent.AddChild(std::move(name)).Stretch();
    root.SetSortOrder(Layout::k_choiceLayer);
    // A bar of its own under the board, so that the prompt reads the same over any town.
    Node& bar = Layout::PlaceIn(root.AddChild("Prompt"), Layout::k_prompt);
    Theme::AddPanel(bar, "Back", {}, Theme::PanelStyle::Window).GetNode().Stretch();
    auto& row = Theme::AddRow(bar, "Buttons", Theme::k_gap);
    row.GetNode().Place({1, 0.5f}, {-k_barInset, 0}, {0, k_pickerButtonSize.y});
    Label& label = Theme::AddLabel(bar, "Text", std::move(prompt), {0, 0}, Theme::TextStyle::Body);
    label.backdrop = Theme::k_cream;
    label.GetNode().Stretch(Theme::k_gap, 0, k_pickerButtonSize.x + Theme::k_gap + k_barInset, 0);
    root.SetActive(false);
    return {&root, &label, &row.GetNode()};
}

TorvButton& AddPickerButton(const PickerOverlay& overlay, std::string name, LiveText text, Theme::ButtonStyle style) {
    return Theme::AddButton<TorvButton>(*overlay.buttons, std::move(name), std::move(text), style, k_pickerButtonSize);
}

Task<> CardSlot::ShowTask(std::function<Task<>()> fill) const {
    Node* card = node;
    UIMoveController* slide = mover;
    card->SetActive(false);
    if (fill)
        co_await fill();
    slide->MoveUI();
    card->SetActive(true);
}

void CardSlot::Hide() const {
    mover->ComeBackUI();
}

CardSlot AddCardSlot(Node& parent, std::string name, Column column, CardPlace place) {
    const Rect area = CardArea(column, place);
    const float away = column == Column::Left ? -k_slide : k_slide;
    Node& slot = parent.AddChild(std::move(name));
    Layout::PlaceIn(slot, Rect{area.x + away, area.y, area.width, area.height});
    slot.SetSortOrder(Layout::k_choiceLayer);
    auto& mover = slot.Add<UIMoveController>(Vec2{-away, 0}, k_slideTime);
    return {&slot, &mover};
}

bool Contains(const std::vector<Vec2Int>& tiles, Vec2Int tile) {
    return std::ranges::find(tiles, tile) != tiles.end();
}

Task<Vec2Int> FirstPickTask(Stream<Vec2Int> tiles, std::vector<std::pair<Stream<>, Vec2Int>> buttons) {
    Stream<Vec2Int> picks = tiles;
    for (const auto& button : buttons) {
        const Vec2Int answer = button.second;
        picks = picks.Merge(button.first.Select([answer] { return answer; }));
    }
    co_return co_await picks.First();
}

} // namespace Torv::App::InGame::View::TilePicking
