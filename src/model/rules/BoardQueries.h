#pragma once

#include "core/run/PlayData.h"
#include "model/ModelFwd.h"
#include "model/events/TileEvents.h"

#include <memory>

// Seeded picks index into these lists, so their orders are part of the rules. Whole-board lists are in board order.
namespace Torv::App::InGame::Model::GameLogicUtility {

std::vector<LandTile*> GetAllTile(const GameLogicContext& context);
std::vector<FacilityBase*> GetAllFacility(const GameLogicContext& context);
std::vector<FacilityBase*> FindFacilitysByID(const GameLogicContext& context, const std::string& id);
std::vector<FacilityBase*> FindFacilitysByIDs(const GameLogicContext& context, const std::vector<std::string>& ids);
std::vector<LandTile*> FindTilesByGroundID(const GameLogicContext& context, const std::vector<std::string>& ids);
/// Whether any facility is below its maximum level.
bool CanFacilityLevelUp(const GameLogicContext& context);
std::vector<Vec2Int> PlaceableGroundTileIndex(const std::string& groundID, const TileGrid& tiles);
/// The live stage records of the facilities.
std::vector<std::shared_ptr<FacilityRecord>> GetFaciityRecordList(const TileGrid& tiles);
/// The board as the views see it.
Grid<TileData> GetTileDataList(const TileGrid& tiles);

/// Up, down, left, right.
std::vector<LandTile*> GetAroundTile(const LandTile* tile);
/// Up, up-left, up-right, down, down-left, down-right, left, right.
std::vector<LandTile*> GetAround8Tile(const LandTile* tile);
/// Down, down-left, down-right.
std::vector<LandTile*> GetDown3Tile(const LandTile* tile);
/// The rest of the row: leftwards, then rightwards, each nearest first.
std::vector<LandTile*> GetLRAllTile(const LandTile* tile);
/// Append start, which may be null, and every tile beyond it.
void AddLeftAllTile(LandTile* start, std::vector<LandTile*>& list);
void AddRightAllTile(LandTile* start, std::vector<LandTile*>& list);

/// A tile whose facility an ability may remove, preferring IsPriorityRemove; null when there is none.
LandTile* RemoveTileLottery(const std::vector<LandTile*>& tiles);
/// An empty tile, preferring IsPriorityGenerate; null when there is none.
LandTile* GenerateTileLottery(const std::vector<LandTile*>& tiles);

} // namespace Torv::App::InGame::Model::GameLogicUtility

namespace Torv::App::InGame::Model::TileExtension {

TileData ToTileData(const LandTile& ownerTile);

} // namespace Torv::App::InGame::Model::TileExtension
