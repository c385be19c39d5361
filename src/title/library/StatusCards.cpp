/*
 * Forwards the library's building and filling of cards to the in-game status cards, so that the
 * library's other code need not know their Setup arguments.
 */
#include "title/library/StatusCards.h"

#include "ingame/cards/FacilityStatusUI.h"
#include "ingame/cards/ItemStatusUI.h"

namespace Torv::LibraryCards {

using namespace App::Settings;
using App::InGame::View::FacilityStatusUI;
using App::InGame::View::ItemStatusUI;

FacilityStatusUI* AddFacilityCard(Node& parent, Vec2 size) {
    return &App::InGame::View::AddFacilityStatusCard(parent, "Status", size);
}

ItemStatusUI* AddItemCard(Node& parent, Vec2 size, bool hasRarity) {
    return &App::InGame::View::AddItemStatusCard(parent, "Status", size, hasRarity);
}

Task<> ShowFacility(FacilityStatusUI* card, const FacilitySetting::FacilityData* row,
                    std::optional<App::InGame::Data::FacilityStatus> status) {
    co_await card->Setup(row, std::move(status), false, true);
}

// As in the other Show tasks, `card` and `row` are plain pointers held across the await, so both
// must outlive the task.
Task<> ShowItem(ItemStatusUI* card, const ItemData* row) {
    co_await card->Setup(row, "");
}

Task<> ShowSpecial(ItemStatusUI* card, const SpecialData* row) {
    co_await card->Setup(row);
}

Task<> ShowGround(ItemStatusUI* card, const GroundData* row) {
    co_await card->Setup(row);
}

} // namespace Torv::LibraryCards
