/*
 * Runs one tile: it places, levels up, swaps, copies, previews and removes the facility and lays
 * the ground, keeping the abilities, the run's development level and the listeners in step. A new
 * facility passes through Displace, which clears the old one out, then Install and Land, which
 * build its abilities and announce it. Listeners may change the tile again, so later steps ask
 * Holds whether the facility is still there. m_isFacilityCounted tells whether its development
 * points are in the run's level, so that nested changes neither miss points nor take them twice.
 */
#include "model/board/LandTile.h"

#include "model/ability/IAbilityBuilder.h"
#include "model/board/DevelopmentLevelManager.h"
#include "model/rules/RandomManager.h"

namespace Torv::App::InGame::Model {

void LandTile::Setup(int x, int y, LandTile* up, LandTile* down, LandTile* right, LandTile* left,
                     GameLogicContext& context) {
    m_context = &context;
    m_isWorking = m_isCoolTime = false;
    Up = up;
    Down = down;
    Right = right;
    Left = left;
    Position = {x, y};

    context.OnStageEndObservable.Subscribe([this] { OnStageEnd(); }).AddTo(m_stageSubscriptions);
    context.OnStageStartObservable.Subscribe([this] { OnStageStart(); }).AddTo(m_stageSubscriptions);
    context.OnStageStartObservable
        .Subscribe([this] {
            if (m_facility)
                m_facility->ClearStageData();
        })
        .AddTo(m_stageSubscriptions);
}

void LandTile::Clear() {
    // Unsubscribed first, and the stage end is then run by hand. The subjects are disposed only
    // after the abilities are removed, since those may still be tied to them.
    m_stageSubscriptions.Clear();
    OnStageEnd();
    if (m_facility)
        m_facility->Clear();
    if (m_ground)
        m_ground->RemoveAbilityAll();

    m_addFacilitySubject.Dispose();
    m_createFacilitAbilitySubject.Dispose();
    m_addNewFacilityCheckSubject.Dispose();
    m_characterInSubject.Dispose();
    m_preWorkEndSubject.Dispose();
    m_workEndSubject.Dispose();
    m_workCompletedSubject.Dispose();
    m_workCompletedAfterSubject.Dispose();
    m_workForceEndSubject.Dispose();
    m_destroyFacilitySubject.Dispose();
    m_destroyFacilityAfterSubject.Dispose();
    m_enhanceFacilitySubject.Dispose();
}

FacilityBase* LandTile::AddFacility(const std::string& facilityID, bool isChangeFacility) {
    const auto settingUp = MarkSettingUp();
    // Placing the facility that is already here means a level-up, and null then says that no new
    // facility came. LevelUpFacility and CopyFacility rely on this.
    if (m_facility && m_facility->ID() == facilityID) {
        RaiseLevel();
        return nullptr;
    }
    // Built before the old facility is touched, so an unknown ID leaves the tile as it was.
    auto facility = FacilityBuilder::CreateFacility(facilityID, this, *m_context, 1);
    if (!facility)
        return nullptr;
    return Install(std::move(facility), Displace(isChangeFacility));
}

FacilityBase* LandTile::SetupFacility(const FacilityInterruptionData& data) {
    const auto settingUp = MarkSettingUp();
    auto facility = FacilityBuilder::CreateFacility(data.facilityID, this, *m_context, data.level);
    if (!facility)
        return nullptr;
    // The saved state goes in before Install, because the abilities are created there and may read
    // it.
    facility->TotalReward = data.totalReward;
    facility->PermanentAbilityCount = data.permanentAbilityCount;
    facility->PermanentAbilityCount2 = data.permanentAbilityCount2;
    facility->PermanentAbilityTimer = data.permanentAbilityTimer;
    facility->RemoveCount = data.removeCount;
    return Install(std::move(facility), Displace(true));
}

ScopeGuard LandTile::MarkSettingUp() {
    // Puts back the previous value and not false, so a nested placement does not end the mark of
    // the outer one.
    return ScopeGuard(
        [this, previous = std::exchange(m_isFacilitySettingUp, true)] { m_isFacilitySettingUp = previous; });
}

void LandTile::RaiseLevel() {
    FacilityBase& facility = *m_facility;
    if (facility.IsMaxLevel()) {
        Log::Error("最大レベルの施設をレベルアップしようとしました");
        return;
    }
    const auto* row = FacilityBuilder::FindLevelData(facility.ID(), facility.CurrentLevel() + 1);
    if (!row)
        return;

    // Taken while the old level's abilities still count. The flag is down during the exchange, so
    // a removal by a listener subtracts nothing itself and CountDevelopment settles the old
    // amount: 2 points before and 3 after give +1, a facility gone meanwhile gives -2.
    const int before = CountedDevelopmentLevel();
    const bool wasCounted = std::exchange(m_isFacilityCounted, false);
    facility.RemoveAbilityAll();
    facility.LevelUp(*row);
    CreateAbilities(facility, false);
    if (Holds(facility))
        m_createFacilitAbilitySubject.OnNext(&facility);
    m_context->OnFacilityLevelUpSubject.OnNext();
    // If the points were not counted yet, the placement still under way adds them for the level
    // reached by then.
    if (wasCounted)
        CountDevelopment(facility, before);
}

/// Makes room for another facility. Returns the development points that left with the old one. The old facility,
/// cleared, stays on the tile while the overwrite is announced, and goes only when the new one takes its place.
int LandTile::Displace(bool isChangeFacility) {
    // Points are summed and not subtracted at once, so that AddFacility ends in one net change: 3
    // leaving and 5 arriving move the run by +2, without switching level abilities off and on
    // again.
    int displaced = 0;
    bool isOverwrite = !isChangeFacility;
    // A listener may fill the tile again.
    while (m_facility) {
        displaced += CountedDevelopmentLevel();
        m_isFacilityCounted = false;
        FacilityBase& old = *m_facility;
        WorkEnd();
        if (Holds(old)) {
            // Marked first, so that no ability takes it as a user while its own are torn down.
            old.MarkDestroyed();
            old.Clear();
            m_context->OnRemoveRewardRankingSubject.OnNext({Position});
        }
        if (std::exchange(isOverwrite, false))
            m_context->OnFacilityOverwriteSubject.OnNext();
        if (Holds(old)) {
            // A listener may have put a worker into the cleared facility.
            if (m_isWorking)
                WorkEnd();
            Retire(std::move(m_facility));
        }
    }
    return displaced;
}

FacilityBase* LandTile::Install(std::unique_ptr<FacilityBase> facility, int displacedDevelopment) {
    FacilityBase& placed = *facility;
    if (auto& stages = PlayData::Instance()->StageRecordList; !stages.empty())
        stages.back()->faciityRecordList.push_back(placed.StageRecord);
    m_isFacilityCounted = false;
    Land(std::move(facility));
    CountDevelopment(placed, displacedDevelopment);
    PublishRankingEntry(placed);
    return &placed;
}

/// The announcements stop as soon as a listener has taken the facility off again.
void LandTile::Land(std::unique_ptr<FacilityBase> facility) {
    FacilityBase& placed = *facility;
    // The tile has to be empty here, or the old facility would be destroyed without Retire. It is
    // filled before the abilities are created, so that they find the facility in place.
    m_facility = std::move(facility);
    m_isWorking = m_isCoolTime = false;
    CreateAbilities(placed, false);
    for (const auto* subject :
         {&m_createFacilitAbilitySubject, &m_addFacilitySubject, &m_context->OnAddedFacilitySubject}) {
        if (Holds(placed))
            subject->OnNext(&placed);
    }
}

void LandTile::CreateAbilities(FacilityBase& facility, bool isTest) {
    m_context->AbilityBuilder->CreateAbilities(facility.FacilityLevelData().AbilityIDList, &facility, this, *m_context,
                                               isTest);
}

int LandTile::CountedDevelopmentLevel() const {
    return m_isFacilityCounted ? m_facility->GetDevelopmentLevel() : 0;
}

/// Exchanges `replacedPoints` in the run's level for the facility's own, or for none if it has gone meanwhile.
void LandTile::CountDevelopment(FacilityBase& facility, int replacedPoints) {
    int points = 0;
    if (Holds(facility)) {
        points = facility.GetDevelopmentLevel();
        // Set before the level changes: if a level ability removes the facility in reaction,
        // RemoveFacility must find the points counted to take them out again.
        m_isFacilityCounted = true;
    }
    m_context->DevelopmentLevelManager->AddDevelopmentLevel(SaturatingSubtract(points, replacedPoints));
}

void LandTile::PublishRankingEntry(FacilityBase& facility) {
    if (Holds(facility))
        m_context->OnAddRewardRankingSubject.OnNext(AddRewardRankingArgs(&facility));
}

void LandTile::ChangeFacility(const std::string& facilityID, bool sendEvent) {
    if (!FacilitySetting::Instance()->FindFacilityData(facilityID))
        return;
    AddFacility(facilityID, true);
    if (sendEvent)
        PublishChange(facilityID);
}

bool LandTile::LevelUpFacility(bool sendEvent) {
    if (!m_facility || m_facility->IsMaxLevel())
        return false;
    const std::string facilityID = m_facility->ID();
    ChangeFacility(facilityID, sendEvent);
    return true;
}

void LandTile::CopyFacility(const FacilityBase* facility, bool sendEvent) {
    if (!facility)
        return;
    const auto holdsCopy = [this, facility] { return m_facility && m_facility->ID() == facility->ID(); };
    AddFacility(facility->ID(), true);
    // The second call meets its own ID on the tile and raises it one level. The ability state
    // follows both calls, so that it overrides what the newly built abilities have set.
    if (facility->CurrentLevel() > 1 && holdsCopy() && !m_facility->IsMaxLevel())
        AddFacility(facility->ID(), false);
    if (holdsCopy())
        m_facility->CopyAbilityState(*facility);
    if (sendEvent)
        PublishChange(facility->ID());
}

/// Names the facility asked for, at the level that the tile's facility has now. Nothing when a listener has emptied
/// the tile meanwhile: its removal has been shown already.
void LandTile::PublishChange(const std::string& facilityID) {
    if (!m_facility)
        return;
    m_context->OnUpdateTileSubject.OnNext({.TileIndex = Position,
                                           .UpdateType = TileUpdateType::Change,
                                           .FacilityID = facilityID,
                                           .Level = m_facility->CurrentLevel()});
}

void LandTile::RemoveFacility(bool sendVewEvent) {
    if (!m_facility || m_facility.get() == m_leavingFacility)
        return;
    FacilityBase& facility = *m_facility;
    // Marks the removal under way, so a listener that asks again for the same facility is turned
    // away. The outer value is kept because a listener may refill the tile and remove that
    // facility too.
    const FacilityBase* outerRemoval = std::exchange(m_leavingFacility, &facility);

    const int points = CountedDevelopmentLevel();
    // Lowered first, so that nothing set off by the level change subtracts the points again.
    m_isFacilityCounted = false;
    m_context->DevelopmentLevelManager->AddDevelopmentLevel(SaturatingSubtract(0, points));
    WorkEnd();
    m_context->OnRemoveFacilitySubject.OnNext();
    if (Holds(facility))
        m_destroyFacilitySubject.OnNext(&facility);
    // If a listener has already taken it off, whatever stands on the tile now must stay, and only
    // the closing event follows.
    if (Holds(facility)) {
        RetireFacility();
        if (sendVewEvent)
            m_context->OnUpdateTileSubject.OnNext({.TileIndex = Position, .UpdateType = TileUpdateType::Remove});
    }
    m_leavingFacility = outerRemoval;
    m_destroyFacilityAfterSubject.OnNext(facility.ID());
}

void LandTile::RetireFacility() {
    // Marked first, so that no ability takes it as a user while its own are torn down.
    m_facility->MarkDestroyed();
    Retire(RemoveFacilityImpl());
}

std::unique_ptr<FacilityBase> LandTile::RemoveFacilityImpl() {
    FacilityBase& facility = *m_facility;
    m_context->OnRemoveRewardRankingSubject.OnNext({Position});
    // A listener to the removal may have put a new worker in.
    if (m_isWorking)
        WorkEnd();
    facility.Clear();
    // Clearing the abilities can itself empty the tile; null then tells the caller that there is
    // nothing to take.
    return Holds(facility) ? std::move(m_facility) : nullptr;
}

// The facility is to stand on a tile again, so it is not marked destroyed and its development
// points stay in the run's level. The second test is needed because ending the work may let a
// listener empty the tile.
std::unique_ptr<FacilityBase> LandTile::PreReplaceRemove() {
    if (m_facility)
        WorkEnd();
    return m_facility ? RemoveFacilityImpl() : nullptr;
}

void LandTile::ReplaceFacility(std::unique_ptr<FacilityBase> facility) {
    if (!facility)
        return;
    // The other half of a swap may have set off an ability that filled this tile.
    m_context->DevelopmentLevelManager->AddDevelopmentLevel(SaturatingSubtract(0, Displace(true)));
    FacilityBase& moved = *facility;
    // Clear made the facility forget its tile, which PublishRanking needs for the position.
    moved.SetOwner(this);
    // PreReplaceRemove left the points in the run's level, so they are not added again, only
    // marked for a later removal.
    m_isFacilityCounted = true;
    Land(std::move(facility));
    PublishRankingEntry(moved);
}

GroundBase* LandTile::AddGround(const std::string& groundID) {
    auto ground = GroundBuilder::CreateGround(groundID);
    if (!ground)
        return nullptr;
    RetireGround();
    GroundBase* laid = ground.get();
    m_ground = std::move(ground);
    m_context->AbilityBuilder->CreateAbilities(laid->GroundData().AbilityIDList, laid, this, *m_context, false);
    m_context->OnAddedGroundSubject.OnNext();
    return laid;
}

void LandTile::RemoveGround() {
    if (!m_ground)
        return;
    RetireGround();
    m_context->OnRemoveGroundSubject.OnNext();
}

void LandTile::RetireGround() {
    if (m_ground)
        m_ground->RemoveAbilityAll();
    Retire(std::move(m_ground));
}

FacilityStatus LandTile::FacilityPlaceTest(const std::string& facilityID) {
    // Previewing the facility already here means its next level. Where the master data has no such
    // level, no candidate is built and the status is empty.
    const int level = m_facility && m_facility->ID() == facilityID ? m_facility->CurrentLevel() + 1 : 1;
    auto candidate = FacilityBuilder::CreateFacility(facilityID, this, *m_context, level);
    if (!candidate)
        return {};
    FacilityBase& preview = *candidate;

    auto old = std::exchange(m_facility, std::move(candidate));
    // Switched off and not removed, so the old abilities can simply be switched on again
    // afterwards.
    if (old)
        old->SetAbilityActiveAll(false);
    // A level above 1 arises only when the tile held the same facility, so old is set here.
    if (level > 1)
        preview.CopyAbilityState(*old);
    m_isPreviewing = true;
    FacilityStatus status;
    try {
        CreateAbilities(preview, true);
        m_createFacilitAbilitySubject.OnNext(&preview);
        m_addNewFacilityCheckSubject.OnNext(&preview);
        m_context->OnAddNewFacilityCheckSubject.OnNext(&preview);
        status = preview.GetFacilityStatus();
    } catch (...) {
        // A value that cannot be worked out leaves the card without its figures, and the tile as it was.
        Log::Error("The preview of {} on ({}, {}) failed: {}", facilityID, Position.x, Position.y,
                   Log::Describe(std::current_exception()));
    }

    // Cleared while it still stands on the tile and the preview mark is on. This part runs after a
    // failure too and puts the old facility back.
    preview.Clear();
    m_isPreviewing = false;
    Retire(std::exchange(m_facility, std::move(old)));
    if (m_facility)
        m_facility->SetAbilityActiveAll(true);
    return status;
}

bool LandTile::IsPlaceableFacility(const std::string& facilityID) const {
    if (!m_facility)
        return true;
    // Comes before the ID test, so a stable facility is refused even its own level-up.
    if (m_facility->FacilityData().IsStable)
        return false;
    return m_facility->ID() != facilityID || !m_facility->IsMaxLevel();
}

bool LandTile::IsPlaceableGround(const std::string& groundID) const {
    return !m_ground || m_ground->ID() != groundID;
}

bool LandTile::LuckCheck(int value) const {
    return RandomManager::Instance().NextInt_AbilityRandom(0, 100) < LuckChance(value);
}

int LandTile::GetLuck(int value) const {
    return std::min(100, LuckChance(value));
}

int LandTile::LuckChance(int value) const {
    // The bonus is added before the doubling: 30 with an AddLuck of 5 gives 35, or 70 when
    // boosted. 60 boosted without a bonus gives 120, which GetLuck reports as 100. The saturating
    // steps keep huge values from wrapping round.
    return SaturatingMultiply(SaturatingAdd(value, AddLuck), IsLucBoost ? 2 : 1);
}

} // namespace Torv::App::InGame::Model
