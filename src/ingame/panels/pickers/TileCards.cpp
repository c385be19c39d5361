/*
 * Turns one tile's board data into status cards: each task hides its slot when the tile has
 * nothing of its kind, and otherwise looks up the settings row by ID and gives the slot a callback
 * that fills the card.
 */
#include "ingame/panels/pickers/TileCards.h"

namespace Torv::App::InGame::View::TilePicking {

Data::TileData EntryOf(const Data::Grid<Data::TileData>& grid, Vec2Int tile) {
    return grid.Contains(tile) ? grid.At(tile) : Data::TileData{};
}

Task<> ShowFacilityCardTask(CardSlot slot, FacilityStatusUI* card, Data::TileData data, bool isShowBuff) {
    if (!data.Facility) {
        slot.Hide();
        co_return;
    }
    const auto facility = *data.Facility;
    const auto* row = Settings::FacilitySetting::Instance()->FindFacilityData(facility.ID);
    // The callback is no coroutine itself: it passes on the task that Setup returns, or an empty
    // one when there is no card.
    co_await slot.ShowTask([card, row, facility, isShowBuff]() -> Task<> {
        return card ? card->Setup(row, facility.Status, isShowBuff, true) : Task<>();
    });
}

Task<> ShowGroundCardTask(CardSlot slot, ItemStatusUI* card, Data::TileData data) {
    if (data.GroundID.empty()) {
        slot.Hide();
        co_return;
    }
    const auto* ground = Settings::GroundSetting::Instance()->FindGroundData(data.GroundID);
    co_await slot.ShowTask([card, ground]() -> Task<> { return card ? card->Setup(ground) : Task<>(); });
}

} // namespace Torv::App::InGame::View::TilePicking
