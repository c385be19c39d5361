/*
 * Runs the paid work of a tile. An accepted worker starts a cycle that counts the work time down,
 * announces the payout a frame ahead, pays and cools down. Forced ends wait in a queue that a
 * watcher drains during the stage, and constant rewards run as separate tasks; all three pay
 * through `Pay`. `WorkEnd` stops the cycle, the constant rewards and the queue, but a forced
 * payout already under way goes on.
 */
#include "model/ability/AbilityFault.h"
#include "model/board/CharacterBase.h"
#include "model/board/LandTile.h"

#include <algorithm>

namespace Torv::App::InGame::Model {

bool LandTile::CharacterIn(CharacterBase* character) {
    m_characterInSubject.OnNext(character);
    // Tested after the event, because a listener may have removed the facility.
    if (!m_facility || IsProhibitedWork)
        return false;
    character->NextDir = m_facility->GetNextMoveDirection();
    return AddWorker(character->shared_from_this());
}

bool LandTile::AddWorker(std::shared_ptr<IWorker> worker) {
    // `CanWork` must come first: it proves that the facility exists before the next test reads it.
    if (!CanWork() || !m_facility->FacilityData().IsWork || m_isCoolTime || IsWokerContains(worker.get()))
        return false;
    m_workers.push_back(std::move(worker));
    if (!m_isWorking)
        m_wrokCts.Renew().Spawn(WorkCycle());
    return true;
}

bool LandTile::AddAutoWorker(std::shared_ptr<IWorker> worker) {
    return m_facility && m_facility->FacilityData().CanAutoWork && AddWorker(std::move(worker));
}

void LandTile::RemoveWorker(const IWorker* worker) {
    // Outside a cycle the list stays as it is, so a payout's listener cannot change it during the
    // event. Losing the last worker does not stop the cycle.
    if (m_isWorking)
        std::erase_if(m_workers, [worker](const auto& other) { return other.get() == worker; });
}

bool LandTile::CanWork() const {
    return m_facility && std::ssize(m_workers) < m_facility->FacilityData().MaxWorkerCount;
}

bool LandTile::IsWokerContains(const IWorker* worker) const {
    return std::ranges::any_of(m_workers, [worker](const auto& other) { return other.get() == worker; });
}

/// Whatever takes the facility off the tile cancels this task, so it has one after every wait. Ending, it leaves its
/// span to lapse: nothing else lives in it.
Task<> LandTile::WorkCycle() {
    m_isWorking = true;
    try {
        co_await NextFrame();

        FacilityBase& facility = *m_facility;
        const float workTime = facility.GetWorkTime();
        m_workTimer = workTime;
        PublishProgress(TileUpdateType::WorkStart, 0.0f);
        while (true) {
            m_workTimer -= Time::DeltaTime() * facility.GetWorkSpeed(m_workers);
            // With 2 seconds of work at speed 1, half a second leaves 1.5 and shows 1 - 1.5 / 2 =
            // 0.25. A work time of 0 leaves here, before the division.
            if (m_workTimer <= 0.0f)
                break;
            PublishProgress(TileUpdateType::Work, 1.0f - m_workTimer / workTime);
            co_await NextFrame();
        }
        m_preWorkEndSubject.OnNext(&m_workers);
        co_await NextFrame();

        const BigInteger reward = Pay(TileUpdateType::WorkEnd, facility.GetBaseReword(), &m_workers, false);
        // Both flags change before the event: a listener that removes the facility then causes no
        // second `OnWorkEnd`, and one that adds a worker is refused.
        m_isWorking = false;
        m_isCoolTime = true;
        PublishCompleted({reward, &m_workers, false});
        m_workers.clear();
        co_await NextFrame();

        if (const float coolTime = facility.GetWorkCoolTime(); coolTime > 0.0f) {
            // Here the progress field carries the cool time in seconds, not a fraction.
            PublishProgress(TileUpdateType::CoolTime, coolTime);
            co_await Delay(coolTime);
        }
    } catch (...) {
        // An ability whose value cannot be worked out costs this cycle, not the tile: the workers go on their way and
        // the next worker starts a new cycle.
        ReportAbilityFault(std::current_exception());
        ReleaseWorkers();
    }
    m_isWorking = m_isCoolTime = false;
}

void LandTile::WorkForceEndTask(int count, bool isWildCardEffect) {
    // A negative count would turn into a huge size in the cast.
    if (m_facility && count > 0)
        m_workForceEndList.insert(m_workForceEndList.end(), static_cast<std::size_t>(count), isWildCardEffect);
}

Task<> LandTile::WatchForcedEnds(CancellationToken stage) {
    AbilityFaultLog faults;
    while (true) {
        while (m_workForceEndList.empty())
            co_await NextFrame();
        const bool isWildCardEffect = m_workForceEndList.front();
        // Popped before the event, since a listener that ends the work empties the queue. With no
        // facility left, the entry is used up without pay or wait.
        m_workForceEndList.pop_front();
        m_workForceEndSubject.OnNext(isWildCardEffect);
        if (!m_facility)
            continue;

        // The payout's listeners may remove the facility too. A cool time that cannot be worked out skips the wait,
        // so the forced ends still to come are not lost for the stage.
        const float coolTime = faults.ValueOr(0.0f, [this] { return m_facility->GetWorkCoolTime(); });
        // Not awaited, so the frame before the payout adds nothing to the cool time: three entries
        // at 2 seconds each are taken up near 0, 2 and 4 seconds.
        if (m_facility->FacilityData().IsWork)
            stage.Spawn(ForcedPayout(isWildCardEffect));
        co_await Delay(coolTime);
    }
}

Task<> LandTile::ForcedPayout(bool isWildCardEffect) {
    m_preWorkEndSubject.OnNext(nullptr);
    co_await NextFrame();
    // `WorkEnd` does not cancel this task, so the tile may be empty by now, or hold another
    // facility, which then sets the reward.
    if (m_facility)
        PublishCompleted({Pay(TileUpdateType::WorkForceEnd, m_facility->GetBaseReword(), nullptr, false), nullptr,
                          isWildCardEffect});
}

void LandTile::ConstantRewardTask(const BigInteger& baseReward, bool isForceEnd, bool isWildCardEffect) {
    // Joins the current span instead of renewing it, so several constant rewards can wait side by
    // side.
    m_constantRewardCts.Token().Spawn(ConstantPayout(baseReward, isForceEnd, isWildCardEffect));
}

// The reward is taken by value because the task outlives the caller's reference.
Task<> LandTile::ConstantPayout(BigInteger baseReward, bool isForceEnd, bool isWildCardEffect) {
    m_preWorkEndSubject.OnNext(nullptr);
    co_await NextFrame();
    const auto type = isForceEnd ? TileUpdateType::WorkForceEnd : TileUpdateType::Constant;
    if (m_facility)
        PublishCompleted({Pay(type, baseReward, nullptr, true), nullptr, isWildCardEffect});
}

void LandTile::SimpleRewardTask(int baseReward) {
    if (m_facility)
        Pay(TileUpdateType::Constant, baseReward, nullptr, true);
}

BigInteger LandTile::Pay(TileUpdateType type, const BigInteger& baseReward, const WorkerList* workers,
                         bool isConstant) {
    // Everything that asks the abilities comes before the money moves, so that a throw among them pays nothing.
    FacilityBase& facility = *m_facility;
    UpdateTileArgs payout{.TileIndex = Position,
                          .UpdateType = type,
                          .BaseReward = baseReward,
                          .Reward = facility.GetWorkReward(baseReward, workers),
                          .RewardBuffData = facility.GetRewardBuffData(),
                          .AbilitySourceList = isConstant ? facility.GetConstantRewordAbilitySourceList()
                                                          : facility.GetWorkEndRewordAbilitySourceList()};
    // If bonuses raise a base of 100 to 150, money of 1000 becomes 1150; `AfterMoney` is read
    // after the addition and shows 1150.
    BigInteger& money = PlayData::Instance()->Money;
    money += payout.Reward;
    facility.AddTotalReward(payout.Reward);
    payout.AfterMoney = money;
    m_context->OnUpdateTileSubject.OnNext(payout);
    return payout.Reward;
}

void LandTile::PublishCompleted(const WorkData& data) {
    m_workCompletedSubject.OnNext(data);
    m_workCompletedAfterSubject.OnNext(data);
    m_workEndSubject.OnNext(data.worker);
}

void LandTile::PublishProgress(TileUpdateType type, float progress) {
    m_context->OnUpdateTileSubject.OnNext({.TileIndex = Position, .UpdateType = type, .Progress = progress});
}

void LandTile::WorkEnd() {
    m_wrokCts.Renew();
    m_constantRewardCts.Renew();
    m_workForceEndList.clear();
    // Runs before the flags are reset, because it releases the workers only while `m_isWorking` is
    // set.
    ReleaseWorkers();
    m_isWorking = m_isCoolTime = false;
}

void LandTile::ReleaseWorkers() {
    // A listener that removes the facility comes back here; the workers leave only once.
    if (m_isWorking && !std::exchange(m_isReleasingWorkers, true)) {
        m_workEndSubject.OnNext(&m_workers);
        m_workers.clear();
        m_isReleasingWorkers = false;
    }
}

void LandTile::OnStageStart() {
    const CancellationToken stage = m_forceEndCts.Renew();
    stage.Spawn(WatchForcedEnds(stage));
}

void LandTile::OnStageEnd() {
    // Ends the watcher and the forced payouts, which `WorkEnd` leaves running.
    m_forceEndCts.End();
    WorkEnd();
}

} // namespace Torv::App::InGame::Model
