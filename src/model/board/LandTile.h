#pragma once

#include "core/save/InterruptionData.h"
#include "engine/runtime/Geometry.h"
#include "engine/runtime/Task.h"
#include "model/Retire.h"
#include "model/board/FacilityBase.h"
#include "model/board/GroundBase.h"

#include <deque>

namespace Torv::App::InGame::Model {

/// One cell of the board: at most one ground and one facility, and the work done there. It lives for the whole run.
///
/// Listeners run inside the operation that publishes and may change the board themselves, this tile included. A
/// facility or ground that leaves stays in memory until the frame's end.
class LandTile : public Entity {
public:
    struct WorkData {
        BigInteger reward;
        /// The tile's live list, valid during the event only; null for forced ends and constant rewards.
        const WorkerList* worker = nullptr;
        bool isWildCardEffect = false;
    };

    void Setup(int x, int y, LandTile* up, LandTile* down, LandTile* right, LandTile* left, GameLogicContext& context);
    /// The end of the run. The facility and the ground stay readable.
    void Clear();

    void SetTileLink_Up(LandTile* tile) { Up = tile; }
    void SetTileLink_Downt(LandTile* tile) { Down = tile; }
    void SetTileLink_Right(LandTile* tile) { Right = tile; }
    void SetTileLink_Left(LandTile* tile) { Left = tile; }

    GroundBase* Ground() const { return m_ground.get(); }
    FacilityBase* Facility() const { return m_facility.get(); }
    bool IsFacilitySettingUp() const { return m_isFacilitySettingUp; }
    /// The facility's removal is being announced; it is still on the tile.
    bool IsFacilityLeaving() const { return m_facility && m_facility.get() == m_leavingFacility; }
    /// The facility is the throw-away one of a placement preview.
    bool IsPreviewing() const { return m_isPreviewing; }
    bool IsWorking() const { return m_isWorking; }

    // Placement

    /// Places a level-1 facility, or raises the level of the same one. Returns the new facility; null for a level-up.
    FacilityBase* AddFacility(const std::string& facilityID, bool isChangeFacility);
    /// Sets a saved facility up again.
    FacilityBase* SetupFacility(const FacilityInterruptionData& data);
    /// A placement by an ability; nothing for an unknown ID. `sendEvent` tells the board view.
    void ChangeFacility(const std::string& facilityID, bool sendEvent);
    /// False on an empty tile and at the maximum level.
    bool LevelUpFacility(bool sendEvent);
    /// The copy has the source's counters, and level 2 at most.
    void CopyFacility(const FacilityBase* facility, bool sendEvent);
    void RemoveFacility(bool sendVewEvent);
    /// Lifts the facility off without removal events. Pass it to `ReplaceFacility` or to `Retire`.
    [[nodiscard]] std::unique_ptr<FacilityBase> PreReplaceRemove();
    /// Puts a lifted facility down, with new abilities; nothing for null.
    void ReplaceFacility(std::unique_ptr<FacilityBase> facility);
    GroundBase* AddGround(const std::string& groundID);
    void RemoveGround();

    /// The status the facility would have if placed here, with the run left as it was.
    FacilityStatus FacilityPlaceTest(const std::string& facilityID);
    bool IsPlaceableFacility(const std::string& facilityID) const;
    bool IsPlaceableGround(const std::string& groundID) const;

    /// Rolls once on the ability generator against `value` percent plus the tile's luck.
    bool LuckCheck(int value) const;
    /// The chance of that roll as shown, 100 at most.
    int GetLuck(int value) const;

    // Work

    /// A walking worker arrives. True when it starts to work here.
    bool CharacterIn(CharacterBase* character);
    /// False when the facility does not work, is full or is cooling, or the worker is here already.
    bool AddWorker(std::shared_ptr<IWorker> worker);
    bool AddAutoWorker(std::shared_ptr<IWorker> worker);
    void RemoveWorker(const IWorker* worker);
    /// There is a facility with a free place.
    bool CanWork() const;
    bool IsWokerContains(const IWorker* worker) const;

    /// Queues `count` extra payouts of the regular reward; they are paid a cool time apart.
    void WorkForceEndTask(int count, bool isWildCardEffect);
    /// Pays `baseReward`, with the facility's bonuses, in the next frame. The tile owns the wait; `WorkEnd` cancels it.
    void ConstantRewardTask(const BigInteger& baseReward, bool isForceEnd, bool isWildCardEffect);
    /// Pays at once, and counts as no completed work.
    void SimpleRewardTask(int baseReward);
    /// Stops the cycle, waiting constant rewards and queued forced ends without pay, and releases the workers.
    void WorkEnd();

    // Streams

    /// A facility landed here: not on a level-up, not in a preview.
    Stream<FacilityBase*> OnAddFacility() { return m_addFacilitySubject.AsStream(); }
    /// The facility has just received its abilities: also on a level-up and in a preview.
    Stream<FacilityBase*> OnCreateFacilitAbility() { return m_createFacilitAbilitySubject.AsStream(); }
    /// Only the preview publishes here.
    Stream<FacilityBase*> OnAddNewFacilityCheck() { return m_addNewFacilityCheckSubject.AsStream(); }
    Stream<CharacterBase*> OnCharacterIn() { return m_characterInSubject.AsStream(); }
    /// One frame before a payout. Null for a forced end or a constant reward, here and in `OnWorkEnd`.
    Stream<const WorkerList*> OnPreWorkEnd() { return m_preWorkEndSubject.AsStream(); }
    /// After a payout's completed streams, and when a running cycle is stopped.
    Stream<const WorkerList*> OnWorkEnd() { return m_workEndSubject.AsStream(); }
    Stream<WorkData> OnWorkCompleted() { return m_workCompletedSubject.AsStream(); }
    Subject<WorkData>& WorkCompletedSubject() { return m_workCompletedSubject; }
    Subject<WorkData>& WorkCompletedAfterSubject() { return m_workCompletedAfterSubject; }
    /// A queued forced end is taken up; carries its wild-card flag.
    Subject<bool>& OnWorkForceEnd() { return m_workForceEndSubject; }
    /// The facility is being removed and is still on the tile.
    Stream<FacilityBase*> OnDestroyFacilitySubject() { return m_destroyFacilitySubject.AsStream(); }
    /// The tile is empty again; carries the removed facility's ID.
    Stream<std::string> OnDestroyFacilityAfterSubject() { return m_destroyFacilityAfterSubject.AsStream(); }
    /// Published by abilities that raise the facility's counter, never by the tile.
    Stream<FacilityBase*> OnEnhanceFacility() { return m_enhanceFacilitySubject.AsStream(); }
    Subject<FacilityBase*>& OnEnhanceFacilitySubject() { return m_enhanceFacilitySubject; }

    /// x is the column; y is the row, growing downward.
    Vec2Int Position{};
    LandTile* Up = nullptr;
    LandTile* Down = nullptr;
    LandTile* Right = nullptr;
    LandTile* Left = nullptr;

    // Set by tile abilities.
    bool IsPriorityRemove = false;
    bool IsPriorityGenerate = false;
    bool IsProhibitedWork = false;
    bool IsResourceBoost = false;
    bool IsLucBoost = false;
    int AddLuck = 0;

private:
    bool Holds(const FacilityBase& facility) const { return m_facility.get() == &facility; }
    ScopeGuard MarkSettingUp();
    void RaiseLevel();
    int Displace(bool isChangeFacility);
    FacilityBase* Install(std::unique_ptr<FacilityBase> facility, int displacedDevelopment);
    void Land(std::unique_ptr<FacilityBase> facility);
    void CreateAbilities(FacilityBase& facility, bool isTest);
    int CountedDevelopmentLevel() const;
    void CountDevelopment(FacilityBase& facility, int replacedPoints);
    void RetireFacility();
    void RetireGround();
    std::unique_ptr<FacilityBase> RemoveFacilityImpl();
    void PublishRankingEntry(FacilityBase& facility);
    void PublishChange(const std::string& facilityID);
    int LuckChance(int value) const;

    void OnStageStart();
    void OnStageEnd();
    /// A throw inside it is logged and ends the cycle only: the workers are released and the tile can work again.
    Task<> WorkCycle();
    Task<> WatchForcedEnds(CancellationToken stage);
    Task<> ForcedPayout(bool isWildCardEffect);
    Task<> ConstantPayout(BigInteger baseReward, bool isForceEnd, bool isWildCardEffect);
    BigInteger Pay(TileUpdateType type, const BigInteger& baseReward, const WorkerList* workers, bool isConstant);
    void PublishCompleted(const WorkData& data);
    void PublishProgress(TileUpdateType type, float progress);
    /// Sends the workers of the running cycle on their way.
    void ReleaseWorkers();

    GameLogicContext* m_context = nullptr;
    std::unique_ptr<GroundBase> m_ground;
    std::unique_ptr<FacilityBase> m_facility;

    Subject<FacilityBase*> m_addFacilitySubject;
    Subject<FacilityBase*> m_createFacilitAbilitySubject;
    Subject<FacilityBase*> m_addNewFacilityCheckSubject;
    Subject<CharacterBase*> m_characterInSubject;
    Subject<const WorkerList*> m_preWorkEndSubject;
    Subject<const WorkerList*> m_workEndSubject;
    Subject<WorkData> m_workCompletedSubject;
    Subject<WorkData> m_workCompletedAfterSubject;
    Subject<bool> m_workForceEndSubject;
    Subject<FacilityBase*> m_destroyFacilitySubject;
    Subject<std::string> m_destroyFacilityAfterSubject;
    Subject<FacilityBase*> m_enhanceFacilitySubject;

    WorkerList m_workers;
    bool m_isWorking = false;
    bool m_isCoolTime = false;
    float m_workTimer = 0.0f;
    bool m_isFacilitySettingUp = false;
    bool m_isPreviewing = false;
    bool m_isReleasingWorkers = false;
    /// Whether the facility's points are in the run's development level. They are not while it arrives or leaves.
    bool m_isFacilityCounted = false;
    /// The facility whose removal is being announced, so that a listener cannot remove it a second time.
    const FacilityBase* m_leavingFacility = nullptr;
    std::deque<bool> m_workForceEndList;

    SubscriptionBag m_stageSubscriptions;
    /// Owns the running work cycle, which begins a new span. `WorkEnd` ends it.
    Lifetime m_wrokCts;
    /// Owns the constant rewards still waiting to pay, apart from the cycle, so that neither ends the other.
    /// `WorkEnd` ends them with the cycle.
    Lifetime m_constantRewardCts;
    /// Owns the stage's forced-end watcher and its payouts.
    Lifetime m_forceEndCts;
};

} // namespace Torv::App::InGame::Model
