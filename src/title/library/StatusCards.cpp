#include "title/library/StatusCards.h"

#if __has_include("ingame/panels/cards/FacilityStatusUI.h")
#include "ingame/panels/cards/FacilityStatusUI.h"
#include "ingame/panels/cards/ItemStatusUI.h"
#define TORV_HAS_STATUS_CARDS 1
#endif

namespace Torv::LibraryCards {

using namespace App::Settings;
using App::InGame::View::FacilityStatusUI;
using App::InGame::View::ItemStatusUI;

#ifdef TORV_HAS_STATUS_CARDS

FacilityStatusUI* AddFacilityCard(Node& parent, Vec2 size) {
    return &App::InGame::View::AddFacilityStatusCard(parent, "Status", size);
}

ItemStatusUI* AddItemCard(Node& parent, Vec2 size) {
    return &App::InGame::View::AddItemStatusCard(parent, "Status", size);
}

Task<> ShowFacility(FacilityStatusUI* card, const FacilitySetting::FacilityData* row,
                    std::optional<App::InGame::Data::FacilityStatus> status) {
    co_await card->Setup(row, std::move(status), false, true);
}

Task<> ShowItem(ItemStatusUI* card, const ItemData* row) {
    co_await card->Setup(row, "");
}

Task<> ShowSpecial(ItemStatusUI* card, const SpecialData* row) {
    co_await card->Setup(row);
}

Task<> ShowGround(ItemStatusUI* card, const GroundData* row) {
    co_await card->Setup(row);
}

#else

// The status cards are not part of this build yet: the library's cards stay empty frames.
FacilityStatusUI* AddFacilityCard(Node&, Vec2) {
    return nullptr;
}

ItemStatusUI* AddItemCard(Node&, Vec2) {
    return nullptr;
}

Task<> ShowFacility(FacilityStatusUI*, const FacilitySetting::FacilityData*,
                    std::optional<App::InGame::Data::FacilityStatus>) {
    co_return;
}

Task<> ShowItem(ItemStatusUI*, const ItemData*) {
    co_return;
}

Task<> ShowSpecial(ItemStatusUI*, const SpecialData*) {
    co_return;
}

Task<> ShowGround(ItemStatusUI*, const GroundData*) {
    co_return;
}

#endif

} // namespace Torv::LibraryCards
