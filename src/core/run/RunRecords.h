#pragma once

#include "core/run/ResourceType.h"
#include "engine/runtime/Numeric.h"

#include <memory>
#include <string>
#include <vector>

// The member names and their order are part of the save format.
namespace Torv::App::InGame::Data {

/// One facility in one stage. The facility and the stage's record share it.
struct FacilityRecord {
    std::string id;
    int level = 0;
    BigInteger totalMoney;
    ResourceCounts getResources{};
    ResourceCounts useResources{};
    int enhanceValue = 0;
    int workCount = 0;

    int totalResources(int index) const { return getResources.at(index) - useResources.at(index); }
};
BOOST_DESCRIBE_STRUCT(FacilityRecord, (), (id, level, totalMoney, getResources, useResources, enhanceValue, workCount))

/// One stage. The run state and the suspend snapshot share it.
struct StageRecordData {
    BigInteger targetAmount;
    BigInteger totalMoney; ///< Held when time ran out, before the target was paid.
    BigInteger stageMoney; ///< Earned in the stage.
    std::vector<std::shared_ptr<FacilityRecord>> faciityRecordList;
};
BOOST_DESCRIBE_STRUCT(StageRecordData, (), (targetAmount, totalMoney, stageMoney, faciityRecordList))

/// The whole run.
struct PlayRecordData {
    BigInteger totalMoney;
    int totalWorkCount = 0;
    int developmentLevel = 0;
    ResourceCounts getResources{};
    ResourceCounts useResources{};
    std::vector<std::string> itemList; ///< Every item received, in order, but for the level's own.
    std::string mvpFacilityID;
    BigInteger mvpFacilityReward;
    bool isNotCleard = false;
    bool isClearRegistered = false; ///< Stays true through the endless stages.
};
BOOST_DESCRIBE_STRUCT(PlayRecordData, (),
                      (totalMoney, totalWorkCount, developmentLevel, getResources, useResources, itemList,
                       mvpFacilityID, mvpFacilityReward, isNotCleard, isClearRegistered))

} // namespace Torv::App::InGame::Data
