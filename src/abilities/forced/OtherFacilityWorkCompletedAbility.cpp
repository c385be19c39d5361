/*
 * Makes other tiles, or its own, end a work early in answer to one kind of event. Start subscribes
 * to the single event that the reward type names, and its handler checks a price, a countdown or a
 * roll before it calls WorkForceEndTask on the chosen tiles. The two countdown types keep their
 * remaining amount in the facility's count, so it outlasts this ability object.
 */
#include "abilities/forced/OtherFacilityWorkCompletedAbility.h"

#include "core/common/BigIntegerExtensions.h"
#include "core/common/IEnumerableExtensions.h"
#include "model/rules/BoardQueries.h"

namespace Torv::App::InGame::Model {

namespace {

void Force(const std::vector<LandTile*>& tiles, int times) {
    for (LandTile* tile : tiles)
        tile->WorkForceEndTask(times, false);
}

void ForceAtRandom(const std::vector<FacilityBase*>& candidates, int facilityCount, int times) {
    // Walks a shuffled order and stops after the requested number, so no facility is picked twice.
    // Fewer candidates than requested means all of them are forced, and a count of 0 forces none.
    for (const FacilityBase* facility : Shuffle(candidates)) {
        if (facilityCount-- <= 0)
            return;
        facility->OwnerTile()->WorkForceEndTask(times, false);
    }
}

} // namespace

void OtherFacilityWorkCompletedAbility::Start() {
    Subscribe();
    if (m_rewardType == RewardType::UseResourceCount || m_rewardType == RewardType::DownFacilityTotalRewardCount) {
        ResumeCountdown(IntValue(0));
        AfterFirstDisplayDelay([this] { ShowCountdown(); });
    }
}

void OtherFacilityWorkCompletedAbility::Subscribe() {
    switch (m_rewardType) {
    case RewardType::UseResource:
        Listen(Tile().OnWorkCompleted(), [this] { OnWorkCompleted(); });
        break;
    case RewardType::UseParts:
        Listen(Tile().OnWorkCompleted(), [this] { OnUseParts(); });
        break;
    case RewardType::UseResourceCount:
        Listen(Context().OnUseResourceSubject, [this](const auto& use) { OnUseResource(use); });
        break;
    case RewardType::DownFacilityTotalRewardCount:
        // Without a tile below there is nothing to listen to, and the countdown stays where it
        // started.
        if (LandTile* below = Tile().Down)
            Listen(below->OnWorkCompleted(), [this](const auto& data) { OnWorkCompleted_TotalRewardCount(data); });
        break;
    case RewardType::Destory:
        Listen(Tile().OnDestroyFacilitySubject(), [this] { OnDestoryFacility(); });
        break;
    case RewardType::EnhanceFacility:
        Listen(Tile().OnEnhanceFacility(), [this] { Tile().WorkForceEndTask(1, false); });
        break;
    case RewardType::Grass:
        for (LandTile* tile : GameLogicUtility::GetLRAllTile(&Tile()))
            Listen(tile->OnDestroyFacilitySubject(), [this](FacilityBase* removed) { OnDestoryFacility(*removed); });
        break;
    }
}

void OtherFacilityWorkCompletedAbility::OnWorkCompleted() {
    // A boost tile doubles both the price and the forced ends per facility, but not how many
    // facilities are picked: a price of 2 with one end becomes 4 with two.
    if (Spend(ResourceValue(0), Boosted(IntValue(0))))
        ForceAtRandom(GameLogicUtility::FindFacilitysByIDs(Context(), Names()), IntValue(1), Boosted(1));
}

void OtherFacilityWorkCompletedAbility::OnUseParts() {
    if (!Spend(ResourceType::Parts, IntValue(0)))
        return;
    auto candidates = GameLogicUtility::GetAllFacility(Context());
    // Keeps only facilities flagged as paying. Comparing IDs rather than pointers rules out this
    // facility and its duplicates elsewhere on the board.
    std::erase_if(candidates, [this](const FacilityBase* facility) {
        return !facility->FacilityData().IsReword || facility->ID() == OwnerFacility()->ID();
    });
    ForceAtRandom(candidates, IntValue(1), IntValue(2));
    RemoveIfStanding(OwnerFacility());
}

void OtherFacilityWorkCompletedAbility::OnUseResource(const ResourceUtility::ResourceData& use) {
    // The type test must come first, since the call after it lowers the countdown. One large use
    // triggers once: 12 units against a length of 5 force the neighbours a single time and restart
    // at 5.
    if (use.Type != ResourceValue(0) || !CountDownAndRestart(use.Count, IntValue(0)))
        return;
    Force(GameLogicUtility::GetAroundTile(&Tile()), 1);
    Report(UseFacilityAbilityType::SimplePerformance);
}

void OtherFacilityWorkCompletedAbility::OnWorkCompleted_TotalRewardCount(const LandTile::WorkData& data) {
    if (!CountDown(ToInt(data.reward)))
        return;
    if (LandTile* above = Tile().Up)
        above->WorkForceEndTask(1, false);
    // Restarts at the full length, so earnings beyond the threshold are not carried over: a reward
    // of 120 against 100 left still begins the next round at the full amount.
    SetCount(IntValue(0));
    ShowCountdown();
    Report(UseFacilityAbilityType::SimplePerformance);
}

void OtherFacilityWorkCompletedAbility::OnDestoryFacility() {
    Force(GameLogicUtility::GetAround8Tile(&Tile()), IntValue(0));
}

void OtherFacilityWorkCompletedAbility::OnDestoryFacility(const FacilityBase& removed) {
    // An unlisted removal ends here before any luck is rolled.
    if (!IsListed(removed.ID()) || !Tile().LuckCheck(IntValue(0)))
        return;
    // The row's names select what triggers this, while its target values select what is forced.
    // Targets are sought through the whole context, not just in the row of tiles being watched.
    for (const FacilityBase* target : GameLogicUtility::FindFacilitysByIDs(Context(), AbilityData().TargetValues))
        target->OwnerTile()->WorkForceEndTask(1, false);
    Report(UseFacilityAbilityType::SimplePerformance);
}

} // namespace Torv::App::InGame::Model
