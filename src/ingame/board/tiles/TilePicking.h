#pragma once

#include "engine/runtime/Geometry.h"
#include "engine/runtime/Stream.h"
#include "engine/runtime/Task.h"
#include "engine/text/LiveText.h"
#include "ui/theme/Builders.h"
#include "ui/widgets/TorvButton.h"
#include "ui/widgets/UIMoveController.h"

#include <functional>
#include <vector>

/// What the board's tile pickers share: the overlay along the bottom of the screen with its prompt and buttons, the
/// explanation cards that slide in over the side columns, and the wait for the first tile or button.
namespace Torv::App::InGame::View::TilePicking {

/// The tile answered by a cancel button.
inline constexpr Vec2Int k_cancelIndex{-1, -1};

/// A picker's overlay. It leaves the board free: only its buttons catch the pointer.
struct PickerOverlay {
    Node* root = nullptr;
    /// Above the buttons; may be left empty.
    Label* prompt = nullptr;
    /// Buttons go here, in a centred row.
    Node* buttons = nullptr;
};

/// Hidden, under `parent` (a canvas-sized node), at the choice layer.
PickerOverlay BuildPickerOverlay(Node& parent, std::string name, LiveText prompt = {});
TorvButton& AddPickerButton(const PickerOverlay& overlay, std::string name, LiveText text,
                            Theme::ButtonStyle style = Theme::ButtonStyle::Secondary);

enum class Column { Left, Right };

/// Where a card may stand in a column: alone, or a facility card over a ground card. The two together take more room
/// than one: on the left they reach up over the development gauge, on the right down to the screen's bottom edge.
enum class CardPlace { Whole, Top, Bottom };

/// A card's place that slides in from beyond the screen's edge and back. Put the card inside `node`, stretched.
struct CardSlot {
    Node* node = nullptr;
    UIMoveController* mover = nullptr;

    /// Hides the card, awaits its fill, then slides it in and shows it.
    Task<> ShowTask(std::function<Task<>()> fill) const;
    void Hide() const;
};

/// Out of view until shown; `parent` is a canvas-sized node.
CardSlot AddCardSlot(Node& parent, std::string name, Column column, CardPlace place);

bool Contains(const std::vector<Vec2Int>& tiles, Vec2Int tile);

/// The first tile from `tiles` or, as their fixed answers, the first click of a button.
Task<Vec2Int> FirstPickTask(Stream<Vec2Int> tiles, std::vector<std::pair<Stream<>, Vec2Int>> buttons);

} // namespace Torv::App::InGame::View::TilePicking
