/*
 * Answers questions about the board, makes view snapshots of it and picks tiles at random.
 * Whole-board lists walk the tile grid and keep what matches, while neighbour lists follow the
 * links between tiles and drop the missing ones. The two lotteries narrow the caller's list to
 * usable tiles and draw with the shared AbilityRandom, so a call here affects later picks from
 * that generator.
 */
#include "model/rules/BoardQueries.h"

#include "model/ability/AbilityFault.h"
#include "model/board/LandTile.h"
#include "model/rules/Pools.h"
#include "model/rules/RandomManager.h"

namespace Torv::App::InGame::Model::GameLogicUtility {
namespace {

// Erasing keeps the remaining tiles in their order, which the neighbour lists depend on.
std::vector<LandTile*> Existing(std::vector<LandTile*> tiles) {
    std::erase(tiles, nullptr);
    return tiles;
}

// Accepts null so that a diagonal can be reached through an upper or lower neighbour that may not
// exist.
LandTile* LeftOf(const LandTile* tile) {
    return tile ? tile->Left : nullptr;
}

LandTile* RightOf(const LandTile* tile) {
    return tile ? tile->Right : nullptr;
}

/// Costs one step of the generator when a preferred tile exists, and two otherwise.
LandTile* TileLottery(const std::vector<LandTile*>& candidates, bool LandTile::* isPreferred) {
    XorShiftRandom& random = RandomManager::Instance().AbilityRandom;
    // The member pointer names the flag to read, which lets removal and generation share one draw.
    const auto preferred = Pools::Filter(candidates, [&](const LandTile* tile) { return tile->*isPreferred; });
    if (LandTile* tile = RandomExtensions::Random(preferred, random))
        return tile;
    // Reached when no candidate is preferred, so the draw is over the whole list.
    return RandomExtensions::Random(candidates, random);
}

} // namespace

std::vector<LandTile*> GetAllTile(const GameLogicContext& context) {
    return {context.Tiles.begin(), context.Tiles.end()};
}

std::vector<FacilityBase*> GetAllFacility(const GameLogicContext& context) {
    std::vector<FacilityBase*> facilities;
    // Tiles without a facility leave no gap, so an index into this list is not a cell number.
    for (const LandTile* tile : context.Tiles)
        if (tile->Facility())
            facilities.push_back(tile->Facility());
    return facilities;
}

std::vector<FacilityBase*> FindFacilitysByID(const GameLogicContext& context, const std::string& id) {
    return Pools::Filter(GetAllFacility(context), [&](const FacilityBase* facility) { return facility->ID() == id; });
}

std::vector<FacilityBase*> FindFacilitysByIDs(const GameLogicContext& context, const std::vector<std::string>& ids) {
    return Pools::Filter(GetAllFacility(context),
                         [&](const FacilityBase* facility) { return Contains(ids, facility->ID()); });
}

std::vector<LandTile*> FindTilesByGroundID(const GameLogicContext& context, const std::vector<std::string>& ids) {
    return Pools::Filter(GetAllTile(context),
                         [&](const LandTile* tile) { return tile->Ground() && Contains(ids, tile->Ground()->ID()); });
}

bool CanFacilityLevelUp(const GameLogicContext& context) {
    // Stops at the first facility that can still rise; a board without facilities gives false.
    return std::ranges::any_of(
        context.Tiles, [](const LandTile* tile) { return tile->Facility() && !tile->Facility()->IsMaxLevel(); });
}

std::vector<Vec2Int> PlaceableGroundTileIndex(const std::string& groundID, const TileGrid& tiles) {
    std::vector<Vec2Int> positions;
    for (const LandTile* tile : tiles)
        if (tile->IsPlaceableGround(groundID))
            positions.push_back(tile->Position);
    return positions;
}

std::vector<std::shared_ptr<FacilityRecord>> GetFaciityRecordList(const TileGrid& tiles) {
    std::vector<std::shared_ptr<FacilityRecord>> records;
    // The list shares ownership of the records, so a record stays readable even if its facility
    // leaves the board.
    for (const LandTile* tile : tiles)
        if (tile->Facility())
            records.push_back(tile->Facility()->StageRecord);
    return records;
}

Grid<TileData> GetTileDataList(const TileGrid& tiles) {
    Grid<TileData> board(tiles.Width(), tiles.Height());
    // Cells are addressed by each tile's own Position, so the result does not depend on the order
    // of the walk.
    for (const LandTile* tile : tiles)
        board.At(tile->Position) = TileExtension::ToTileData(*tile);
    return board;
}

std::vector<LandTile*> GetAroundTile(const LandTile* tile) {
    return Existing({tile->Up, tile->Down, tile->Left, tile->Right});
}

std::vector<LandTile*> GetAround8Tile(const LandTile* tile) {
    // Diagonals are reached through Up and Down. A corner tile with no Up and no Left keeps Down,
    // down-right and Right, in that order.
    return Existing({tile->Up, LeftOf(tile->Up), RightOf(tile->Up), tile->Down, LeftOf(tile->Down), RightOf(tile->Down),
                     tile->Left, tile->Right});
}

std::vector<LandTile*> GetDown3Tile(const LandTile* tile) {
    return Existing({tile->Down, LeftOf(tile->Down), RightOf(tile->Down)});
}

std::vector<LandTile*> GetLRAllTile(const LandTile* tile) {
    // The tile itself is left out. For the third tile from the left in a row of five, the result
    // is the second, first, fourth and fifth.
    std::vector<LandTile*> row;
    AddLeftAllTile(tile->Left, row);
    AddRightAllTile(tile->Right, row);
    return row;
}

void AddLeftAllTile(LandTile* start, std::vector<LandTile*>& list) {
    for (LandTile* tile = start; tile; tile = tile->Left)
        list.push_back(tile);
}

void AddRightAllTile(LandTile* start, std::vector<LandTile*>& list) {
    for (LandTile* tile = start; tile; tile = tile->Right)
        list.push_back(tile);
}

LandTile* RemoveTileLottery(const std::vector<LandTile*>& tiles) {
    // Null entries in the caller's list are allowed and dropped here. A facility that is still
    // being set up cannot be picked.
    const auto canClear = [](const LandTile* tile) { return tile && tile->Facility() && !tile->IsFacilitySettingUp(); };
    return TileLottery(Pools::Filter(tiles, canClear), &LandTile::IsPriorityRemove);
}

LandTile* GenerateTileLottery(const std::vector<LandTile*>& tiles) {
    // Null entries are dropped before the draw here too, so TileLottery can read the flag of each
    // candidate without a check.
    const auto isEmpty = [](const LandTile* tile) { return tile && !tile->Facility(); };
    return TileLottery(Pools::Filter(tiles, isEmpty), &LandTile::IsPriorityGenerate);
}

} // namespace Torv::App::InGame::Model::GameLogicUtility

namespace Torv::App::InGame::Model::TileExtension {

TileData ToTileData(const LandTile& ownerTile) {
    TileData data;
    if (FacilityBase* facility = ownerTile.Facility()) {
        // A figure that cannot be worked out leaves the facility with its level and earnings only, so that every
        // snapshot of the board, a draw's among them, can still be made.
        FacilityStatus status{.Level = facility->CurrentLevel(),
                              .TotalReward = facility->TotalReward,
                              .IsMaxLevel = facility->IsMaxLevel()};
        try {
            // The assignment takes place only if Status() returns, so a throw leaves the reduced
            // status above in use.
            status = facility->Status();
        } catch (...) {
            // The exception is reported and goes no further, so one failing facility does not stop
            // a walk over the board.
            ReportAbilityFault(std::current_exception());
        }
        data.Facility = FacilityData{facility->ID(), std::move(status)};
    }
    if (ownerTile.Ground())
        data.GroundID = ownerTile.Ground()->ID();
    return data;
}

} // namespace Torv::App::InGame::Model::TileExtension
