#pragma once

#include "engine/runtime/Numeric.h"

#include <boost/describe.hpp>
#include <string>
#include <vector>

// The member names and their order are part of the save format.
namespace Torv::App {

/// A town's richest challenge run.
struct ChallengeData {
    int round = 0;
    BigInteger totalReward;
};
BOOST_DESCRIBE_STRUCT(ChallengeData, (), (round, totalReward))

/// What the player has cleared and unlocked.
struct StageClearStatus {
    std::vector<std::string> OfficeTownClearList;
    std::vector<std::string> ResourceTownClearList;
    std::vector<std::string> MerchantTownClearList;
    std::vector<std::string> RobotTownClearList;
    std::vector<std::string> LuckyTownClearList;
    ChallengeData OfficeTownChallengeData;
    ChallengeData ResourceTownChallengeData;
    ChallengeData MerchantTownChallengeData;
    ChallengeData RobotTownChallengeData;
    ChallengeData LuckyTownChallengeData;
    bool IsUnlockOfficeTown = false;
    bool IsUnlockResourceTown = false;
    bool IsUnlockMerchantTown = false;
    bool IsUnlockRobotTown = false;
    bool IsUnlockLuckyTown = false;
    bool IsUnlockSpecial = false;

    /// The levels cleared in a town, in the order of their first clear. An unknown town reads as the first.
    std::vector<std::string>& GetClearList(std::string_view townID);
    /// An unknown town reads as the first.
    ChallengeData& GetChallengeData(std::string_view townID);
};
BOOST_DESCRIBE_STRUCT(StageClearStatus, (),
                      (OfficeTownClearList, ResourceTownClearList, MerchantTownClearList, RobotTownClearList,
                       LuckyTownClearList, OfficeTownChallengeData, ResourceTownChallengeData,
                       MerchantTownChallengeData, RobotTownChallengeData, LuckyTownChallengeData, IsUnlockOfficeTown,
                       IsUnlockResourceTown, IsUnlockMerchantTown, IsUnlockRobotTown, IsUnlockLuckyTown,
                       IsUnlockSpecial))

struct StatisticsData {
    BigInteger maxRoundReward; ///< The most money earned in one stage.
    int maxWinStreak = 0;
    int currentWinStreak = 0;
};
BOOST_DESCRIBE_STRUCT(StatisticsData, (), (maxRoundReward, maxWinStreak, currentWinStreak))

} // namespace Torv::App
