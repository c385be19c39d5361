/*
 * Updates clears, streaks and challenge records in UserData and passes the matching achievements
 * and scores to MobileLeaderboardManager. Progress is changed in memory first and saved at the
 * end. The all-levels achievements are worked out from the same clear lists that ClearStage has
 * just extended.
 */
#include "core/save/StageClearUtility.h"

#include "core/common/BigIntegerExtensions.h"
#include "core/run/PlayData.h"
#include "core/save/UserData.h"
#include "core/service/MobileLeaderboardManager.h"
#include "core/settings/LevelSetting.h"
#include "core/settings/TownSetting.h"

#include <algorithm>
#include <array>

namespace Torv::App::StageClearUtility {
namespace {

using InGame::Data::PlayData;
using namespace Settings;

constexpr int k_moneyPerChallengePoint = 10000;

// Stops at the first level missing from its town's list. A town with no level of this type does
// not hold the result back.
bool IsClearedEverywhere(GameLevelType type, StageClearStatus& status) {
    for (const auto& town : TownSetting::Instance()->TownDataList) {
        for (const auto* level : LevelSetting::Instance()->GetLevelDataListByType(type, town.ID)) {
            if (!Core::Contains(status.GetClearList(town.ID), level->ID))
                return false;
        }
    }
    return true;
}

void ExtendWinStreak(StatisticsData& statistics, MobileLeaderboardManager& service) {
    statistics.currentWinStreak = SaturatingAdd(statistics.currentWinStreak, 1);
    // Only a streak that beats the record goes on to the achievements. With a record of 2, a third
    // win raises it to 3 and opens WinStreak3; with a record of 5, the same win changes only the
    // current streak.
    if (statistics.currentWinStreak <= statistics.maxWinStreak)
        return;
    statistics.maxWinStreak = statistics.currentWinStreak;
    service.SetAchievementIntValue(Achievements::WinStreak3, statistics.maxWinStreak, 3);
    service.SetAchievementIntValue(Achievements::WinStreak5, statistics.maxWinStreak, 5);
}

} // namespace

void ClearStage(const std::string& townID, const std::string& levelID) {
    auto& user = *UserData::Instance();
    auto& service = *MobileLeaderboardManager::Instance();

    // A reference into the user data, so the push below is what the checks for all levels see. The
    // list holds each level once, however often it is cleared.
    auto& cleared = user.StageClearStatus.GetClearList(townID);
    if (!Core::Contains(cleared, levelID))
        cleared.push_back(levelID);

    service.OpenAchievement(Achievements::ForLevel(levelID));
    service.OpenAchievement(Achievements::ForTown(townID));
    if (IsClearedEverywhere(GameLevelType::Normal, user.StageClearStatus))
        service.OpenAchievement(Achievements::AllNormalLevels);
    if (IsClearedEverywhere(GameLevelType::Special, user.StageClearStatus))
        service.OpenAchievement(Achievements::AllSpecialLevels);

    if (!PlayData::Instance()->PlayRecordData.isClearRegistered)
        ExtendWinStreak(user.StatisticsData, service);
    user.SaveUserData();
}

bool EndChallengeMode(const std::string& townID, int round, const BigInteger& totalReward) {
    auto& user = *UserData::Instance();
    auto& service = *MobileLeaderboardManager::Instance();
    const auto& play = *PlayData::Instance();

    // Reported before the comparison with the best run, so a run that sets no record still counts
    // here.
    service.SetAchievementIntValue(Achievements::Challenge10, round, 10);
    service.SetAchievementIntValue(Achievements::Challenge15, round, 15);
    // Money is scaled down before it becomes a score: 1,230,000 is reported as 123.
    service.UpdateScore(Core::ToScore(play.PlayRecordData.totalMoney / k_moneyPerChallengePoint),
                        Leaderboards::Challenge(play.TownID));

    ChallengeData& best = user.StageClearStatus.GetChallengeData(townID);
    // A tie keeps the old record, and the round is not compared: round 15 with 400 does not
    // replace round 12 with 500.
    if (totalReward <= best.totalReward)
        return false;
    best = {round, totalReward};
    user.SaveUserData();
    return true;
}

std::optional<std::string_view> PreviousTown(std::string_view townID) {
    static constexpr std::array<std::string_view, 5> k_chain{"OfficeTown", "ResourceTown", "MerchantTown", "RobotTown",
                                                             "LuckyTown"};
    const auto found = std::ranges::find(k_chain, townID);
    // The first town must be caught here, as stepping back from it would leave the array.
    // "RobotTown" gives "MerchantTown". The returned view refers to a literal, so it outlives the
    // call.
    if (found == k_chain.end() || found == k_chain.begin())
        return std::nullopt;
    return *(found - 1);
}

} // namespace Torv::App::StageClearUtility
