// The stage clock and the stage end.

#include "core/common/BigIntegerExtensions.h"
#include "core/save/UserData.h"
#include "core/service/GamesServiceIds.h"
#include "core/service/MobileLeaderboardManager.h"
#include "core/settings/ShopSetting.h"
#include "model/board/FacilityBase.h"
#include "model/rules/GameLogicUtility.h"
#include "model/rules/TokenUtility.h"
#include "model/run/GameLogic.h"

namespace Torv::App::InGame::Model {
namespace {

constexpr float k_stageEndWaitSeconds = 0.5f;

// Adds the player's bonus for this token type to the stage's base count: 2 and a bonus of 1 grant
// 3. The sum is returned for the stage result.
int GrantTokens(TokenType type, int baseCount, GameLogicContext& context) {
    const int count = SaturatingAdd(baseCount, PlayData::Instance()->TokenRewardUPCount[ToIndex(type)]);
    TokenUtility::AddToken(type, count, context, true);
    return count;
}

void RecordBestFacility(const GameLogicContext& context) {
    PlayRecordData& record = PlayData::Instance()->PlayRecordData;
    for (const FacilityBase* facility : GameLogicUtility::GetAllFacility(context)) {
        // Strictly greater, so on a tie the facility recorded earlier keeps its place.
        if (facility->TotalReward > record.mvpFacilityReward) {
            record.mvpFacilityID = facility->ID();
            record.mvpFacilityReward = facility->TotalReward;
        }
    }
}

void RecordBestStageMoney(const BigInteger& stageMoney) {
    UserData& user = *UserData::Instance();
    if (stageMoney <= user.StatisticsData.maxRoundReward)
        return;
    user.StatisticsData.maxRoundReward = stageMoney;
    user.SaveUserData();
    const int value = BigIntegerExtensions::ToInt(stageMoney);
    MobileLeaderboardManager::Instance()->SetAchievementIntValue(Achievements::StageMoney10000, value, 10'000);
    MobileLeaderboardManager::Instance()->SetAchievementIntValue(Achievements::StageMoney100000, value, 100'000);
}

} // namespace

Task<> GameLogic::GameUpdateTask(CancellationToken token) {
    while (!token.IsCancelled()) {
        // A fault is contained within its frame and the wait stays outside, so the clock goes on
        // with the next frame.
        if (!TimeScaleManager::Instance()->IsStop())
            m_clockFaults.Contain([this] { AdvanceClock(); });
        co_await NextFrame();
    }
}

void GameLogic::AdvanceClock() {
    StageData& stage = m_currentStageData;
    m_stageTimer += Time::DeltaTime();

    // Opens at most one draw per frame. If two are due, the second waits until the clock runs
    // again after the first is answered.
    if (stage.FacilityUpgradedCount < std::ssize(stage.FacilityUpgradeInfo)) {
        const FacilityLotteryInfo next = stage.FacilityUpgradeInfo[stage.FacilityUpgradedCount];
        if (m_stageTimer > next.Timing) {
            // Counted before the draw opens; if UpgradeFacility faulted, the same draw would
            // otherwise come up again every frame.
            ++stage.FacilityUpgradedCount;
            UpgradeFacility(next.Level);
        }
    }
    if (m_stageTimer >= 0.5f * stage.TimeLimit)
        m_context.IsStageHalfEnd.SetValue(true);
    if (m_stageTimer >= stage.TimeLimit && m_life.IsAlive())
        m_life.Spawn(StageEndTask());
    // Clamped because the last frame usually overshoots: a limit of 60 at 60.02 shows 0.
    m_context.OnUpdateTimerSubject.OnNext({std::max(0.0f, stage.TimeLimit - m_stageTimer)});
}

Task<> GameLogic::StageEndTask() {
    m_context.IsStageStarted = false;
    m_updateCts.End();
    m_updateTileInfoDisposable.End();
    m_onStageTimerEndSubject.OnNext();
    m_onStageEndSubject.OnNext();
    TimeScaleManager::Instance()->AddTimeScale(0);
    m_stagePhase = StagePhase::Ended;

    // Unscaled because the time scale is already 0 here; a wait in game time would not finish.
    co_await DelayUnscaled(k_stageEndWaitSeconds);
    // GameEnd may have ended the run during the wait, and then nothing is settled.
    if (m_life.IsAlive())
        SettleStage();
}

void GameLogic::SettleStage() {
    PlayData& play = *PlayData::Instance();
    // Taken before the target is deducted. With 1500 held and a target of 1000, the record gets
    // 1500 and the player keeps 500.
    const BigInteger moneyHeld = play.Money;
    // Needs at least one stage record. Holding the pointer keeps this stage's record in hand even
    // if a listener of the stage end appends another.
    const std::shared_ptr<StageRecordData> record = play.StageRecordList.back();

    StageEndArgs result;
    result.TargetAmount = m_currentStageData.TargetAmount;
    // Holding exactly the target clears the stage; a failed stage deducts nothing.
    result.IsCleared = play.Money >= result.TargetAmount;
    if (result.IsCleared)
        play.Money -= result.TargetAmount;

    // Read before StageLevel goes up, so the rewards are those of the stage just played, while the
    // shop lottery below already sees the next level.
    const auto& row = StageRow(play.StageLevel);
    result.RelotteryTokenCount = GrantTokens(TokenType::FacilityRelottery, row.GetRelotteryTokenCount, m_context);
    result.ReplaceTokenCount = GrantTokens(TokenType::FacilityReplace, row.GetReplaceTokenCount, m_context);
    result.ShopMoneyCount = GrantTokens(TokenType::ShopMoney, row.GetShopMoneyCount, m_context);
    ++play.StageLevel;

    const ShopSetting& shop = *ShopSetting::Instance();
    m_shopData = GameLogicUtility::ShopLottery(m_context, m_shopData.get(), false);
    m_shopData->RelotteryPrice = play.ShopFreeLottery > 0 ? 0 : shop.RelotteryPrice;
    m_shopData->TokenPrice.fill(shop.TokenPrice);

    // Opened before the result is published, so a listener can use the shop at once.
    m_isShopOpen = true;
    result.ShopData = m_shopData;
    result.AfterMoney = play.Money;
    m_context.OnStageEndSubject.OnNext(result);

    record->totalMoney = moneyHeld;
    RecordBestFacility(m_context);
    RecordBestStageMoney(record->stageMoney);
}

} // namespace Torv::App::InGame::Model
