#pragma once

#include "core/run/RunRecords.h"

// The member names and their order are part of the save format.
namespace Torv::App {

struct FacilityInterruptionData {
    std::string facilityID;
    int posX = 0;
    int posY = 0;
    int level = 0;
    BigInteger totalReward;
    int permanentAbilityCount = 0;
    int permanentAbilityCount2 = 0;
    float permanentAbilityTimer = 0;
    int removeCount = 0;
};
BOOST_DESCRIBE_STRUCT(FacilityInterruptionData, (),
                      (facilityID, posX, posY, level, totalReward, permanentAbilityCount, permanentAbilityCount2,
                       permanentAbilityTimer, removeCount))

struct GroundInterruptionData {
    std::string groundID;
    int posX = 0;
    int posY = 0;
};
BOOST_DESCRIBE_STRUCT(GroundInterruptionData, (), (groundID, posX, posY))

/// A facility that an item has applied itself to.
struct ItemApplyFacilityData {
    int posX = 0;
    int posY = 0;
    int count = 0;
};
BOOST_DESCRIBE_STRUCT(ItemApplyFacilityData, (), (posX, posY, count))

struct ItemInterruptionData {
    std::string itemID;
    int permanentAbilityCount = 0;
    int permanentAbilityCount2 = 0;
    std::vector<ItemApplyFacilityData> ApplyFacilityList;
};
BOOST_DESCRIBE_STRUCT(ItemInterruptionData, (),
                      (itemID, permanentAbilityCount, permanentAbilityCount2, ApplyFacilityList))

/// A card of the last deal before the stage. The next deal leaves it out, or deals it again when it is held.
struct ChoiceFacilityInterruptionData {
    std::string facilityID;
    bool isHold = false;
};
BOOST_DESCRIBE_STRUCT(ChoiceFacilityInterruptionData, (), (facilityID, isHold))

/// A suspended run, as it stood at the start of a stage. Workers are rebuilt from the stage rows.
struct InterruptionData {
    std::string townID;
    std::string levelID;
    int currentRound = 0;
    BigInteger currentMoney;
    std::vector<int> resourceCount;
    std::vector<int> tokenCount;
    int nextRareFacilityCount = 0;
    std::vector<FacilityInterruptionData> facilityList;
    std::vector<GroundInterruptionData> groundList;
    std::vector<ItemInterruptionData> itemList;
    std::uint32_t facilitySelectRandomSeed = 0;
    std::uint32_t itemSelectRandomSeed = 0;
    std::uint32_t characterMoveRandomSeed = 0;
    std::uint32_t abilityRandomSeed = 0;
    InGame::Data::PlayRecordData playRecordData;
    std::vector<std::shared_ptr<InGame::Data::StageRecordData>> stageRecordData;
    /// The extra draws per stage. The resumed stage is scheduled before the abilities that grant them are rebuilt.
    std::optional<int> AddFacilityUpgradeCount;
    /// Without it the stage's first deal would differ from the one it had, and a held card would be lost.
    std::optional<std::vector<ChoiceFacilityInterruptionData>> choiceFacilityList;

    /// Everything that `PlayData` knows. The model adds the board, the items and the seeds.
    static InterruptionData FromPlayData();

    /// Why the run cannot be resumed with the active master data; nothing when it can.
    std::optional<std::string> FindProblem() const;
};
BOOST_DESCRIBE_STRUCT(InterruptionData, (),
                      (townID, levelID, currentRound, currentMoney, resourceCount, tokenCount, nextRareFacilityCount,
                       facilityList, groundList, itemList, facilitySelectRandomSeed, itemSelectRandomSeed,
                       characterMoveRandomSeed, abilityRandomSeed, playRecordData, stageRecordData,
                       AddFacilityUpgradeCount, choiceFacilityList))

} // namespace Torv::App
