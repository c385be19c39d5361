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
#include "ingame/board/rewards/ItemViewManager.h"
#include "ingame/board/rewards/MoneyView.h"
#include "ingame/board/rewards/ResourceView.h"
#include "ingame/board/rewards/RewordEffectManager.h"
#include "ingame/board/scenery/CharacterViewManager.h"
#include "ui/audio/AudioManager.h"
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

TrailEffectType TokenTrail(TokenType type) {
    return static_cast<TrailEffectType>(static_cast<int>(TrailEffectType::Token1) + static_cast<int>(type));
}

TrailEffectType ResourceTrail(ResourceType type) {
    return static_cast<TrailEffectType>(static_cast<int>(TrailEffectType::Resource1) + static_cast<int>(type));
}

void PlayPayment() {
    if (auto* audio = Core::Audio::AudioManager::Instance())
        audio->PlaySE(Audio::SEKey::Payment);
}

} // namespace

EndStageController::EndStageController(MoneyView& moneyView, CharacterViewManager& characterManager,
                                       ItemViewManager& itemViewManager, ResourceView& resourceView,
                                       RewordEffectManager& rewordEffectManager)
    : m_moneyView(moneyView), m_characterManager(characterManager), m_itemViewManager(itemViewManager),
      m_resourceView(resourceView), m_rewordEffectManager(rewordEffectManager) {}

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
    co_await m_characterManager.StageEndTask();
    co_await m_moneyView.StageEndTask();

    auto& play = Play();
    auto* userData = UserData::Instance();
    const int stageCount = LevelStageCount();
    const int stage = play.StageLevel;
    const bool isChallenge = play.GameLevelID == k_challengeLevelID;

    if (!args.IsCleared) {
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
        co_return;
    }

    {
        CoinReservation payment = m_moneyView.Reserve();
        PlayPayment();
        co_await m_rewordEffectManager.GetRewordEffectTask_Spot(-args.TargetAmount, TrailEffectType::Coin, 1.0f);
        payment.Land(-args.TargetAmount);
    }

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

    co_await WhenAll(m_rewordEffectManager.GetRewordEffectTask_Spot(args.RelotteryTokenCount, TrailEffectType::Token1, 0.8f),
                     m_rewordEffectManager.GetRewordEffectTask_Spot(args.ReplaceTokenCount, TrailEffectType::Token2, 0.8f),
                     m_rewordEffectManager.GetRewordEffectTask_Spot(args.ShopMoneyCount, TrailEffectType::Token3, 0.8f));

    co_await WaitShopTask(args.ShopData);
    m_nextStageSubject.OnNext();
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

void EndStageController::PaymentStep(int useTokenCount) {
    PlayPayment();
    m_life.Spawn(UseShopMoneyTokenTask(-useTokenCount));
}

Task<> EndStageController::WaitShopTask(std::shared_ptr<ShopData> shopData) {
    (void)shopData;
    co_return;
}

Task<> EndStageController::UseShopMoneyTokenTask(int count) {
    co_await m_rewordEffectManager.GetRewordEffectTask_Spot(count, TrailEffectType::Token3, 1.0f);
}

Task<> EndStageController::ReLotteryShopTask(std::optional<ShopRelotteryArgs> args) {
    if (!args)
        co_return;
    m_life.Spawn(UseShopMoneyTokenTask(-args->UseTokenCount));
}

Task<> EndStageController::BuyItemResultTask(std::optional<BuyItemArgs> args) {
    if (!args)
        co_return;
    PaymentStep(args->UseTokenCount);
    co_await m_itemViewManager.AddItemTask(args->ID, args->PositionIndex);
}

Task<> EndStageController::BuySpecialResultTask(std::optional<BuySpecialArgs> args) {
    if (!args)
        co_return;
    PaymentStep(args->UseTokenCount);
    const auto& special = args->ExecuteSpecialData;
    switch (special.Type) {
    case Settings::SpecialType::BuyToken:
        if (const auto& tokens = special.TokenCountData)
            co_await m_rewordEffectManager.GetRewordEffectTask_Spot(tokens->Count, TokenTrail(tokens->Type), 1.0f);
        break;
    case Settings::SpecialType::BuyResource:
        if (const auto& resources = special.ResourceCountData) {
            co_await m_rewordEffectManager.GetRewordEffectTask_Spot(resources->Count, ResourceTrail(resources->Type),
                                                                    1.0f);
            m_resourceView.AddCount(resources->Type, resources->Count);
        }
        break;
    default:
        break;
    }
}

Task<> EndStageController::BuyGroundResultTask(std::optional<BuyGroundArgs> args) {
    if (!args)
        co_return;
    PaymentStep(args->UseTokenCount);
}

Task<> EndStageController::BuyTokenResultTask(std::optional<BuyTokenArgs> args) {
    if (!args)
        co_return;
    PaymentStep(args->UseTokenCount);
    co_await m_rewordEffectManager.GetRewordEffectTask_Spot(args->TokenData.Count, TokenTrail(args->TokenData.Type),
                                                            1.0f);
}

Task<> EndStageController::ReplaceFacilityCapsuleTask(UpgradeFacilityArgs args) {
    (void)args;
    co_return;
}

} // namespace Torv::App::InGame::View
