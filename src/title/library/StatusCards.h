#pragma once

#include "title/library/LibraryElements.h"

/// Where the library meets the in-game status cards: their building and their filling.
namespace Torv::LibraryCards {

/// The status card of a facility card, filling `parent`.
App::InGame::View::FacilityStatusUI* AddFacilityCard(Node& parent, Vec2 size);
App::InGame::View::ItemStatusUI* AddItemCard(Node& parent, Vec2 size, bool hasRarity);

/// Without a status the card shows level 1, with its texts and without its bonuses.
Task<> ShowFacility(App::InGame::View::FacilityStatusUI* card, const App::Settings::FacilitySetting::FacilityData* row,
                    std::optional<App::InGame::Data::FacilityStatus> status);
Task<> ShowItem(App::InGame::View::ItemStatusUI* card, const App::Settings::ItemData* row);
Task<> ShowSpecial(App::InGame::View::ItemStatusUI* card, const App::Settings::SpecialData* row);
Task<> ShowGround(App::InGame::View::ItemStatusUI* card, const App::Settings::GroundData* row);

} // namespace Torv::LibraryCards
