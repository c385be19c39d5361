#pragma once

#include "engine/runtime/Geometry.h"
#include "engine/runtime/Numeric.h"
#include "model/events/CountData.h"
#include "model/events/Grid.h"

#include <optional>
#include <string>
#include <vector>

namespace Torv::App::InGame::Model {
class FacilityBase;
}

namespace Torv::App::InGame::Data {

/// One reward bonus acting on a facility: a flat amount, or a multiplier in percent.
struct FacilityStatusBuffData {
    int Value = 0;
    std::string ValueText;
    std::string IconAddress;
};

struct FacilityStatus {
    int Level = 0;
    float WorkTime = 0;
    /// The reward of one work before any worker's bonus.
    BigInteger WorkReward{};
    float WorkCoolTime = 0;
    /// Everything the facility has earned in the run.
    BigInteger TotalReward{};
    std::string CommonText{};
    int DevLevel = 0;
    bool IsMaxLevel = false;
    std::vector<FacilityStatusBuffData> FacilityStatusBuffDataList{};
};

/// A facility as the views see it. Its master-data row is FacilitySetting::FacilityData.
struct FacilityData {
    std::string ID;
    FacilityStatus Status;
};

struct TileData {
    std::optional<FacilityData> Facility;
    /// Empty when the tile has no ground.
    std::string GroundID;
};

enum class TileUpdateType {
    WorkStart,
    Work,
    WorkEnd,
    WorkForceEnd,
    CoolTime,
    Constant,
    Resource,
    Token,
    Remove,
    Change
};

/// The owner of an ability that acted on a reward: a facility by its tile, or else an item by its index.
struct AbilityGeneratSourceData {
    bool IsFacility = false;
    Vec2Int TileIndex{};
    int ItemIndex = 0;

    bool operator==(const AbilityGeneratSourceData&) const = default;
};

/// The bonuses of a facility's last reward, each list ascending.
struct RewardBuffData {
    std::vector<int> RewardUpValueList;
    std::vector<int> RewardUpMulValueList;
};

struct UpdateTileArgs {
    Vec2Int TileIndex{};
    TileUpdateType UpdateType{};
    /// Work: the share of the work done. CoolTime: its length in seconds.
    float Progress = 0;
    /// The reward members are filled for WorkEnd, WorkForceEnd and Constant.
    BigInteger BaseReward{};
    BigInteger Reward{};
    Data::RewardBuffData RewardBuffData{};
    BigInteger AfterMoney{};
    std::vector<ResourceCountData> ResourceCountDataList{};
    std::vector<TokenCountData> TokenCountDataList{};
    std::vector<AbilityGeneratSourceData> AbilitySourceList{};
    /// Change: the new facility and its level.
    std::string FacilityID{};
    int Level = 0;
};

enum class UseFacilityAbilityType { Enhance, AutoWork, Countdown, EnhanceCount, SimplePerformance, AbilityValid };

struct UseFacilityAbilityArgs {
    Vec2Int TileIndex{};
    UseFacilityAbilityType Type{};
    int Value = 0;
};

struct ShowTileInfoPanelArgs {
    TileData SelectTile;
    Vec2Int TileIndex{};
};

struct UpdateTileInfoPanelArgs {
    TileData UpdateTileData;
};

struct UpdateDevelopmentLevelArgs {
    /// Negative for a loss.
    int AddDevelopmentLevel = 0;
    bool IsActivateAbility = false;
    bool IsDeactivateAbility = false;
    int ActivateAblityCount = 0;
};

struct RewardRankingFacilityData {
    RewardRankingFacilityData() = default;
    /// Stays empty for a null facility or one without a tile.
    explicit RewardRankingFacilityData(const Model::FacilityBase* facility);

    Vec2Int TileIndex{};
    /// The facility's money in the current stage.
    BigInteger TotalReward;
    std::string FacilityID;
};

struct AddRewardRankingArgs {
    AddRewardRankingArgs() = default;
    explicit AddRewardRankingArgs(const Model::FacilityBase* facility) : FacilityData(facility) {}

    RewardRankingFacilityData FacilityData;
};

struct UpdateRewardRankingArgs {
    Vec2Int TileIndex{};
    BigInteger UpdateReward;
    /// The facility's new total for the stage.
    BigInteger TotalReward;
};

struct RemoveRewardRankingArgs {
    Vec2Int TileIndex{};
};

} // namespace Torv::App::InGame::Data
