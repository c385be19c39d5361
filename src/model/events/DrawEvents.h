#pragma once

#include "model/events/TileEvents.h"

#include <memory>

namespace Torv::App::InGame::Data {

/// One card of a facility draw.
struct ChoiceFacilityData {
    std::string ID;
    bool IsHold = false;
    /// In board order.
    std::vector<Vec2Int> PlaceableTileIndex{};
    /// The status the facility would have on each of those tiles.
    std::vector<FacilityStatus> PlacedFacilityStatus{};
};

/// The cards are shared with the model, which goes on updating them after it has published them.
using FacilityDeal = std::vector<std::shared_ptr<ChoiceFacilityData>>;

struct UpgradeFacilityArgs {
    Grid<TileData> CurrentTileDataList{};
    FacilityDeal FacilityDataList{};
    int RelotteryTokenCount = 0;
    int ReplaceTokenCount = 0;
    /// This answers a re-draw.
    bool IsRelottery = false;
    /// This answers a replace.
    bool IsReplace = false;
    /// The rare level; set only when a scheduled draw opens.
    int LotteryLevel = 0;
    /// The next re-draw costs no token.
    bool IsFreeRelottery = false;
    /// The re-draw just made was free.
    bool PrevFreeRelottery = false;
    /// The re-draw or replace was refused: nothing was spent, and the cards and the board are as they were.
    bool IsRefused = false;
};

struct HoldFacilityResultArgs {
    bool IsSuccess = false;
    bool IsHold = false;
    int Index = 0;
};

struct SelectedUpgradeFacilityArgs {
    bool IsSkip = false;
    int SelectFacilityIndex = 0;
    Vec2Int TileIndex{};
};

struct ReplaceFacilityArgs {
    /// Destinations that remove what stands on the source tile.
    static constexpr Vec2Int k_RemoveFacility{-1, -1};
    static constexpr Vec2Int k_RemoveGround{-2, -2};

    Vec2Int SrcIndex{};
    Vec2Int DestIndex{};
};

struct AddFacilityArgs {
    std::string ID;
    Vec2Int TileIndex{};
};

struct AddGroundArgs {
    std::string ID;
    Vec2Int TileIndex{};
};

struct SelectedUpgradeGrandArgs {
    int SelectGroundIndex = 0;
    Vec2Int TileIndex{};
};

} // namespace Torv::App::InGame::Data
