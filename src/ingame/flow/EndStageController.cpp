#include "ingame/flow/EndStageController.h"

#include "core/common/BigIntegerExtensions.h"
#include "core/run/PlayData.h"
#include "core/save/StageClearUtility.h"
#include "core/save/UserData.h"
#include "core/service/GamesServiceIds.h"
#include "core/service/MobileLeaderboardManager.h"
#include "core/settings/LevelSetting.h"
#include "core/settings/StageSetting.h"
#include "core/settings/TownSetting.h"
#include "engine/scene/SceneManager.h"
#include "ui/transition/WipeManager.h"

namespace Torv::App::InGame::View {
namespace {

constexpr const char* k_challengeLevelID = "Challenge";
/// A failed run that lasted longer than this many stages goes into the history as a success, whatever its level.
constexpr int k_successfulStageCount = 10;

Data::PlayData& Play() {
    return *Data::PlayData::Instance();
}

int LevelStageCount() {
    const auto* level = Settings::LevelSetting::Instance()->GetLevelData(Play().GameLevelID);
    if (!level)
        throw std::runtime_error(fmt::format("レベル{}が見つかりませんでした", Play().GameLevelID));
    return Settings::StageSetting::Instance()->StageCount(level->StageIndex);
}

} // namespace

EndStageController::EndStageController() = default;

std::int64_t EndStageController::RankingScore(const BigInteger& totalMoney) {
    return Core::ToScore(totalMoney);
}

std::string EndStageController::TokenLines(const StageEndArgs& args) {
    std::string lines;
    for (const auto& [pattern, count] :
         {std::pair{"#Token3# x [${}]", args.ShopMoneyCount}, std::pair{"#Token1# x [${}]", args.RelotteryTokenCount},
          std::pair{"#Token2# x [${}]", args.ReplaceTokenCount}})
        if (count >= 1)
            lines += fmt::format(fmt::runtime(pattern), count);
    return lines;
}

void EndStageController::DropSnapshot() {
    auto* userData = UserData::Instance();
    userData->InterruptionData.reset();
    userData->SaveUserData();
}

Task<> EndStageController::EndLevelTask(StageEndArgs args) {
    auto& play = Play();
    auto* userData = UserData::Instance();
    const int stageCount = LevelStageCount();
    const int stage = play.StageLevel;
    const bool isChallenge = play.GameLevelID == k_challengeLevelID;

    if (args.IsCleared) {
        if (play.IsEndEndlessMode) {
            DropSnapshot();
            // A challenge run keeps its best however it ends.
            const bool isBestScore =
                isChallenge && StageClearUtility::EndChallengeMode(play.TownID, stage, play.PlayRecordData.totalMoney);
            co_await GameEndTask(true, isBestScore);
            co_return;
        }

        const bool notCleared = !isChallenge && stage < stageCount;
        play.PlayRecordData.isNotCleard = notCleared;
        if (userData->InterruptionData) {
            userData->InterruptionData->playRecordData.isNotCleard = notCleared;
            userData->SaveUserData();
        }

        if (!isChallenge && stage == stageCount) {
            StageClearUtility::ClearStage(play.TownID, play.GameLevelID);
            if (userData->InterruptionData) {
                userData->InterruptionData->playRecordData.isClearRegistered = true;
                userData->SaveUserData();
            }
            if (!play.PlayRecordData.isClearRegistered)
                co_await UploadRankingTask();
            play.PlayRecordData.isClearRegistered = true;
        }

        co_await WaitShopTask(args.ShopData);
        m_nextStageSubject.OnNext();
        co_return;
    }

    DropSnapshot();
    bool isBestScore = false;
    if (isChallenge) {
        isBestScore = StageClearUtility::EndChallengeMode(play.TownID, stage, play.PlayRecordData.totalMoney);
    } else if (stage <= stageCount && !play.PlayRecordData.isClearRegistered) {
        userData->StatisticsData.currentWinStreak = 0;
        userData->SaveUserData();
        co_await UploadRankingTask();
    }
    co_await GameEndTask(stage > k_successfulStageCount, isBestScore);
}

Task<> EndStageController::GameEndTask(bool isClear, bool isBestScore) {
    (void)isBestScore;
    const bool retry = false;
    const std::string nextScene = retry ? "InGame_Mobile" : "Title_Mobile";

    auto& play = Play();
    co_await UserData::Instance()->SaveRecordHistoryTask(play.PlayRecordData, play.TownID, play.GameLevelID, isClear);
    play.IsContinue = false;
    m_GameEndSubject.OnNext();
    if (auto* wipe = WipeManager::TryInstance())
        co_await wipe->InTask();
    SceneManager::Instance().LoadScene(nextScene);
}

Task<> EndStageController::UploadRankingTask() {
    const auto& play = Play();
    const auto* level = Settings::LevelSetting::Instance()->GetLevelData(play.GameLevelID);
    if (!level || level->Type != Settings::GameLevelType::Normal)
        co_return;
    std::string identifier;
    if (const auto town = Core::ParseEnum<Settings::TownType>(play.TownID);
        town && *town != Settings::TownType::MaxCount)
        identifier = Leaderboards::All[static_cast<std::size_t>(*town)];
    if (auto* leaderboards = MobileLeaderboardManager::Instance())
        leaderboards->UpdateScore(RankingScore(play.PlayRecordData.totalMoney), identifier);
}

Task<> EndStageController::WaitShopTask(std::shared_ptr<ShopData> shopData) {
    (void)shopData;
    co_return;
}

Task<> EndStageController::ReLotteryShopTask(std::optional<ShopRelotteryArgs> args) {
    (void)args;
    co_return;
}

Task<> EndStageController::BuyItemResultTask(std::optional<BuyItemArgs> args) {
    (void)args;
    co_return;
}

Task<> EndStageController::BuySpecialResultTask(std::optional<BuySpecialArgs> args) {
    (void)args;
    co_return;
}

Task<> EndStageController::BuyGroundResultTask(std::optional<BuyGroundArgs> args) {
    (void)args;
    co_return;
}

Task<> EndStageController::BuyTokenResultTask(std::optional<BuyTokenArgs> args) {
    (void)args;
    co_return;
}

Task<> EndStageController::ReplaceFacilityCapsuleTask(UpgradeFacilityArgs args) {
    (void)args;
    co_return;
}

} // namespace Torv::App::InGame::View
