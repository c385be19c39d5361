#pragma once

#include "core/common/SingletonComponent.h"
#include "core/run/RunRecords.h"
#include "engine/runtime/Stream.h"

namespace Torv::App::InGame::Data {

/// The part of the run state that every run starts afresh.
struct RunState {
    BigInteger Money;
    int StageTime = 0;
    int StageLevel = 0; ///< The current stage, counted from 0.
    ResourceCounts ResourceCount{};
    TokenCounts TokenCount{};
    int DevelopmentLevel = 0;
    int NextRareFacilityCount = 0;
    bool IsEndEndlessMode = false;
    Data::PlayRecordData PlayRecordData;
    std::vector<std::shared_ptr<StageRecordData>> StageRecordList;

    // What abilities add while they are set up.
    /// By resource type, never null. A reset makes new ones, so earlier listeners are detached from the run.
    std::array<std::shared_ptr<ReactiveProperty<int>>, ResourceTypeCount> GetResourceRateUPList{
        std::make_shared<ReactiveProperty<int>>(0), std::make_shared<ReactiveProperty<int>>(0),
        std::make_shared<ReactiveProperty<int>>(0)};
    int AddFacilityUpgradeCount = 0;
    int RarityRateUpValue2 = 0;
    int RarityRateUpValue3 = 0;
    int ShopPriceDown = 0;
    int ShopFreeLottery = 0;
    int FacilityFreeLottery = 0;
    int FacilityRelotteryRare2 = 0;
    TokenCounts TokenRewardUPCount{};
    int RareFacilityFirstLottery = 0;
    int CharacterNone = 0;
    int GetSameResourceRateUp = 0;
};

/// The state of the current run, and the choices that pass from the title to it.
class PlayData : public Core::SingletonComponent<PlayData>, public RunState {
public:
    std::string TownID = "OfficeTown";
    std::string GameLevelID = "Level1";
    int CurrentCharacterCount = 0;
    int PreviousGameSpeed = 1; ///< Index into the game-speed list.
    bool IsContinue = false;
    bool IsTuorial = false;

    /// Starts the `RunState` afresh and keeps the choices above.
    void ResetData() { static_cast<RunState&>(*this) = RunState(); }
};

} // namespace Torv::App::InGame::Data
