/*
 * Gathers the board, the items, the last deal and the random seeds into one InterruptionData.
 * BuildSnapshot starts from the play data, walks the tiles once for facilities and grounds, then
 * adds items, cards and seeds. The two Describe overloads flatten a facility or an item into IDs,
 * positions and counters.
 */
#include "model/run/Snapshot.h"

#include "model/board/LandTile.h"
#include "model/items/ItemManager.h"
#include "model/rules/RandomManager.h"

namespace Torv::App::InGame::Model {
namespace {

// The position is handed in by the loop over the tiles, so the facility need not be asked where it
// stands.
FacilityInterruptionData Describe(const FacilityBase& facility, Vec2Int position) {
    return {.facilityID = facility.ID(),
            .posX = position.x,
            .posY = position.y,
            .level = facility.CurrentLevel(),
            .totalReward = facility.TotalReward,
            .permanentAbilityCount = facility.PermanentAbilityCount,
            .permanentAbilityCount2 = facility.PermanentAbilityCount2,
            .permanentAbilityTimer = facility.PermanentAbilityTimer,
            .removeCount = facility.RemoveCount};
}

ItemInterruptionData Describe(const ItemBase& item) {
    ItemInterruptionData entry;
    entry.itemID = item.ID();
    entry.permanentAbilityCount = item.PermanentAbilityCount;
    entry.permanentAbilityCount2 = item.PermanentAbilityCount2;
    // A facility is recorded by its tile's position, since a pointer would mean nothing in a save.
    // An entry whose facility is null or stands on no tile is dropped along with its count.
    for (const auto& [facility, count] : item.ApplyFacilityList())
        if (const LandTile* tile = facility ? facility->OwnerTile() : nullptr)
            entry.ApplyFacilityList.push_back({tile->Position.x, tile->Position.y, count});
    return entry;
}

} // namespace

InterruptionData BuildSnapshot(const TileGrid& tiles, const ItemManager& itemManager, const FacilityDeal& lastDeal) {
    InterruptionData snapshot = InterruptionData::FromPlayData();
    for (const LandTile* tile : tiles) {
        if (tile->Facility())
            snapshot.facilityList.push_back(Describe(*tile->Facility(), tile->Position));
        if (tile->Ground())
            snapshot.groundList.push_back({tile->Ground()->ID(), tile->Position.x, tile->Position.y});
    }
    for (const auto& item : itemManager.Items())
        snapshot.itemList.push_back(Describe(*item));
    // The list is created even for an empty deal, so the field is then present with no entries.
    // Null cards are left out, which moves later cards forward.
    auto& deal = snapshot.choiceFacilityList.emplace();
    for (const auto& card : lastDeal)
        if (card)
            deal.push_back({card->ID, card->IsHold});

    const RandomManager& random = RandomManager::Instance();
    snapshot.facilitySelectRandomSeed = random.FacilitySelectRandomSeed();
    snapshot.itemSelectRandomSeed = random.ItemSelectRandomSeed();
    snapshot.characterMoveRandomSeed = random.CharacterMoveRandomSeed();
    snapshot.abilityRandomSeed = random.AbilityRandomSeed();
    return snapshot;
}

} // namespace Torv::App::InGame::Model
