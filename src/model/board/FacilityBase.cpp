/*
 * Works out a building's reward, work time, development level and status from its master rows and
 * the abilities registered on it, and books its payouts. Abilities enter through
 * AddInfluenceAbility, and the figures are computed on demand by filtering that list by effect
 * type, so no cached figure goes stale when an ability comes or goes. The reward path also leaves
 * its bonuses in the buff data, which describes only the latest computation. The builder at the
 * end finds the master rows, picks the class and calls Setup, which must precede other use because
 * the rows are reached through stored pointers.
 */
#include "model/board/FacilityBase.h"

#include "core/common/BigIntegerExtensions.h"
#include "core/text/TextUtility.h"
#include "model/ability/AbilityExtensions.h"
#include "model/board/CharacterBase.h"
#include "model/board/LandTile.h"
#include "model/items/ItemBase.h"

#include <algorithm>

namespace Torv::App::InGame::Model {

using namespace AbilityExtensions;
using enum AbilityEffectType;

void FacilityBase::Setup(const FacilitySetting::FacilityData& facilityData,
                         const FacilityLevelSetting::FacilityLevelData& levelData, LandTile* ownerTile,
                         GameLogicContext& context) {
    m_facilityData = &facilityData;
    m_levelData = &levelData;
    m_ownerTile = ownerTile;
    m_context = &context;
    // Last, because the new record reads the ID and level through the two row pointers.
    RenewStageRecord();
}

// The running stage record keeps its money and work count and only takes the new level. The
// permanent ability counters stay as well; RemoveCount starts over.
void FacilityBase::LevelUp(const FacilityLevelSetting::FacilityLevelData& levelData) {
    m_levelData = &levelData;
    StageRecord->level = levelData.Level;
    RemoveCount = 0;
}

void FacilityBase::Clear() {
    RemoveAbilityAll();
    // Walks a copy, so that RemoveInfluenceAbility may be called for this facility meanwhile
    // without upsetting the loop. The row pointers stay set, so ID() still answers after the
    // clear.
    for (AbilityBase* ability : std::vector(m_influenceAbilities))
        ability->RemoveAbilityUser(this);
    m_influenceAbilities.clear();
    for (AbilityBase* ability : std::exchange(m_refusedAbilities, {}))
        ability->RemoveAbilityUser(this);
    m_ownerTile = nullptr;
}

void FacilityBase::AddInfluenceAbility(AbilityBase* ability) {
    const AbilityEffectType effect = ability->AbilityData().EffectType;
    const bool raisesReward = effect == WorkRewordUp || effect == WorkRewordAdd || effect == WorkRewordUp_Mul;
    // The calculations read only m_influenceAbilities, so a raise in the other list changes no
    // figure.
    auto& list = raisesReward && !m_facilityData->IsReword ? m_refusedAbilities : m_influenceAbilities;
    // An ability registered twice must not count twice.
    if (std::ranges::find(list, ability) == list.end())
        list.push_back(ability);
}

void FacilityBase::RemoveInfluenceAbility(AbilityBase* ability) {
    std::erase(m_influenceAbilities, ability);
    std::erase(m_refusedAbilities, ability);
}

std::string FacilityBase::IconAddress() const {
    return FacilitySetting::GetSpriteAddress(*m_facilityData);
}

BigInteger FacilityBase::GetWorkReward(const BigInteger& baseReward, const WorkerList* workers) {
    // The highest forced reward replaces the whole formula once it rounds up to 1 or more; 0.2
    // already counts as 1. Leaving here skips GetRewardPercent, so the walking workers keep their
    // reward-ups.
    const int forced = CeilToInt(MaxValue(SearchType(m_influenceAbilities, WorkReword_Force), this));
    if (forced >= 1) {
        m_currentRewardBuffData = {};
        return forced;
    }

    RewardBuffData buffs;
    BigInteger reward = baseReward;
    // Flat raises come before the percentage and are multiplied by it; WorkRewordAdd comes after
    // it and is not. Base 10 with a raise of 5, 200 percent and an add of 3 gives (10 + 5) * 2 + 3
    // = 33.
    for (AbilityBase* ability : SearchType(m_influenceAbilities, WorkRewordUp)) {
        const int raise = CeilToInt(ability->GetValue(this));
        reward += raise;
        if (raise > 0)
            buffs.RewardUpValueList.push_back(raise);
    }

    if (const BigInteger percent = GetRewardPercent(workers); percent > 100) {
        const BigInteger raised = reward * percent / 100;
        // Integer division can swallow a small raise, so the reward then goes up by 1: 3 at 120
        // percent is 360 / 100 = 3 and becomes 4.
        reward = raised == reward ? reward + 1 : raised;
        buffs.RewardUpMulValueList.push_back(BigIntegerExtensions::ToInt(percent));
    }

    for (AbilityBase* ability : SearchType(m_influenceAbilities, WorkRewordAdd))
        reward += CeilToInt(ability->GetValue(this));

    std::ranges::sort(buffs.RewardUpValueList);
    m_currentRewardBuffData = std::move(buffs);
    return reward;
}

/// Truncates after every factor, so the order of the factors counts.
BigInteger FacilityBase::GetRewardPercent(const WorkerList* workers) {
    // Whole percentages, with 100 as neutral. Factors 101, 101, 150 give 101, 102, 153, while 150,
    // 101, 101 give 150, 151, 152.
    BigInteger percent = 100;
    for (AbilityBase* ability : SearchType(m_influenceAbilities, WorkRewordUp_Mul)) {
        if (const int factor = CeilToInt(ability->GetValue(this)); factor > 0)
            percent = percent * factor / 100;
    }
    if (!workers)
        return percent;
    for (const auto& worker : *workers) {
        if (CharacterBase* character = worker->AsCharacter()) {
            for (const auto& rewardUp : character->ActiveRewardUpAbilityList())
                percent = percent * rewardUp.Value / 100;
            // The reward-ups are used up by being read, so a second call with the same workers no
            // longer includes them. GetFacilityStatus passes null and leaves them alone.
            character->ResetRewardUpAbility();
        }
    }
    return percent;
}

float FacilityBase::GetWorkTime() {
    // The longest forced time wins, and the shortening abilities are then ignored.
    if (auto forces = SearchType(m_influenceAbilities, WorkTime_Force); !forces.empty())
        return std::max(1.0f, MaxValue(forces, this));
    return Shorten(m_levelData->WorkTime, WorkTimeDown, WorkTimeDown_Mul);
}

float FacilityBase::GetConstantCoolTime(float time) {
    return Shorten(time, WorkCoolTimeDown, WorkCoolTimeDown_Mul);
}

float FacilityBase::Shorten(float time, AbilityEffectType bySeconds, AbilityEffectType byPercent) {
    // Seconds come off before the factor is applied: 10 s less 2 s at a factor of 0.5 is 4 s, not
    // 3 s. The floor of 1 s also catches a subtraction that goes below zero.
    const float seconds = time - TotalValue(SearchType(m_influenceAbilities, bySeconds), this);
    return std::max(1.0f, seconds * TotalValue_Mul(SearchType(m_influenceAbilities, byPercent), this));
}

float FacilityBase::GetWorkSpeed(const WorkerList& workers) const {
    float speed = 0.0f;
    for (const auto& worker : workers)
        speed += worker->GetSkillValue();
    return speed;
}

int FacilityBase::GetDevelopmentLevel() {
    const float raise = TotalValue(SearchType(m_influenceAbilities, DevelopmentLevelUp), this);
    return SaturatingAdd(m_levelData->DevelopmentLevel, RoundToInt(raise));
}

void FacilityBase::AddTotalReward(const BigInteger& reward) {
    m_currentReward = reward;
    TotalReward += reward;
    StageRecord->totalMoney += reward;
    StageRecord->workCount = SaturatingAdd(StageRecord->workCount, 1);

    PlayData& play = *PlayData::Instance();
    if (!play.StageRecordList.empty())
        play.StageRecordList.back()->stageMoney += reward;
    play.PlayRecordData.totalMoney += reward;
    play.PlayRecordData.totalWorkCount = SaturatingAdd(play.PlayRecordData.totalWorkCount, 1);
    // Sent last, since it carries the stage total that was just raised.
    PublishRanking(reward);
}

void FacilityBase::ClearStageData() {
    RenewStageRecord();
    // A payout of 0 together with the fresh record's total lets the ranking follow the reset.
    PublishRanking(0);
}

void FacilityBase::RenewStageRecord() {
    StageRecord = std::make_shared<FacilityRecord>();
    StageRecord->id = ID();
    StageRecord->level = CurrentLevel();
}

void FacilityBase::PublishRanking(const BigInteger& reward) {
    if (m_ownerTile)
        m_context->OnUpdateRewardRankingSubject.OnNext({m_ownerTile->Position, reward, StageRecord->totalMoney});
}

// Computing the reward here also replaces the stored buff data, so GetRewardBuffData then
// describes this status and not the last payout.
FacilityStatus FacilityBase::GetFacilityStatus() {
    return {.Level = CurrentLevel(),
            .WorkTime = GetWorkTime(),
            .WorkReward = GetWorkEndReword(nullptr),
            .WorkCoolTime = GetWorkCoolTime(),
            .TotalReward = TotalReward,
            .CommonText = StatusCommonText,
            .DevLevel = GetDevelopmentLevel(),
            .IsMaxLevel = IsMaxLevel(),
            .FacilityStatusBuffDataList = GetFacilityStatusBuffList()};
}

std::vector<FacilityStatusBuffData> FacilityBase::GetFacilityStatusBuffList() {
    std::vector<FacilityStatusBuffData> buffs;
    for (const AbilityEffectType effect : {WorkRewordUp, WorkRewordUp_Mul}) {
        // An index and not an iterator, because an insertion may move the vector's storage. It
        // confines the sorting to the current effect: +2 and +5 come first, then the multipliers,
        // each group ascending.
        const auto groupStart = std::ssize(buffs);
        for (AbilityBase* ability : SearchType(m_influenceAbilities, effect)) {
            const int value = FloorToInt(ability->GetValue(this));
            if (value < 1 || ability->IsRemoved())
                continue;
            auto text = effect == WorkRewordUp ? fmt::format("+{}", value)
                                               : App::TextUtility::MultiplierText(static_cast<float>(value) / 100.0f);
            const auto place = std::ranges::upper_bound(buffs.begin() + groupStart, buffs.end(), value, {},
                                                        &FacilityStatusBuffData::Value);
            buffs.insert(place, {value, std::move(text), ability->AbilityOwner()->IconAddress()});
        }
    }
    return buffs;
}

std::vector<AbilityGeneratSourceData> FacilityBase::GetWorkEndRewordAbilitySourceList() const {
    std::vector<AbilityBase*> abilities;
    for (const AbilityEffectType effect : {WorkRewordUp, WorkRewordAdd, WorkRewordUp_Mul})
        std::ranges::copy(SearchType(m_influenceAbilities, effect), std::back_inserter(abilities));
    return GetAbilityGeneratSourceList(abilities);
}

std::vector<AbilityGeneratSourceData>
FacilityBase::GetAbilityGeneratSourceList(const std::vector<AbilityBase*>& abilities) {
    std::vector<AbilityGeneratSourceData> sources;
    const auto addOnce = [&sources](const AbilityGeneratSourceData& source) {
        if (std::ranges::find(sources, source) == sources.end())
            sources.push_back(source);
    };
    for (AbilityBase* ability : abilities) {
        for (IAbilityOwner* owner : ability->GetAbilityGeneratSource()) {
            if (!owner)
                continue;
            // A facility is identified by its tile's position, so one without a tile cannot be
            // listed as a facility. Several abilities of one owner give a single entry.
            if (const FacilityBase* facility = owner->AsFacility(); facility && facility->OwnerTile())
                addOnce({.IsFacility = true, .TileIndex = facility->OwnerTile()->Position});
            else if (const ItemBase* item = owner->AsItem())
                addOnce({.ItemIndex = item->Index()});
        }
    }
    return sources;
}

void FacilityBase::CopyAbilityState(const FacilityBase& source) {
    PermanentAbilityCount = source.PermanentAbilityCount;
    PermanentAbilityCount2 = source.PermanentAbilityCount2;
    PermanentAbilityTimer = source.PermanentAbilityTimer;
    StatusCommonText = source.StatusCommonText;
}

ItemBase* FacilityBase::FindAbilityItem(std::string_view itemID) const {
    // Handles that test false are skipped before ID() is read.
    const auto found =
        std::ranges::find_if(AbilityItems, [itemID](const auto& item) { return item && item->ID() == itemID; });
    return found == AbilityItems.end() ? nullptr : found->Get();
}

bool FacilityBase::HasAbilityItem(const ItemBase* item) const {
    return item && std::ranges::find(AbilityItems, item->Id(), &Handle<ItemBase>::Id) != AbilityItems.end();
}

namespace {

std::unique_ptr<FacilityBase> ConstructFacility(FacilityType type) {
    switch (type) {
    case FacilityType::Normal:
        return std::make_unique<FacilityBase>();
    case FacilityType::ForceMoveUp:
        return std::make_unique<ForceMoveFacility>(NextMoveDirection::Up);
    case FacilityType::ForceMoveDown:
        return std::make_unique<ForceMoveFacility>(NextMoveDirection::Down);
    case FacilityType::ForceMoveLeft:
        return std::make_unique<ForceMoveFacility>(NextMoveDirection::Left);
    case FacilityType::ForceMoveRight:
        return std::make_unique<ForceMoveFacility>(NextMoveDirection::Right);
    }
    // Reached when the master data holds a value outside the enumerators above.
    Log::Error("施設タイプ：{0}が見つかりませんでした", static_cast<int>(type));
    return nullptr;
}

} // namespace

std::unique_ptr<FacilityBase> FacilityBuilder::CreateFacility(const std::string& id, LandTile* ownerTile,
                                                              GameLogicContext& context, int facilityLevel) {
    const auto* row = FacilitySetting::Instance()->FindFacilityData(id);
    if (!row) {
        Log::Error("施設：{}が見つかりませんでした", id);
        return nullptr;
    }
    // Both rows are looked up before anything is built, so a facility returned from here has its
    // two row pointers set.
    const auto* levelRow = FindLevelData(id, facilityLevel);
    if (!levelRow)
        return nullptr;
    auto facility = ConstructFacility(row->Type);
    if (facility)
        facility->Setup(*row, *levelRow, ownerTile, context);
    return facility;
}

const FacilityLevelSetting::FacilityLevelData* FacilityBuilder::FindLevelData(const std::string& id, int level) {
    const auto* row = FacilityLevelSetting::Instance()->FindFacilityLevelData(id, level);
    if (!row)
        Log::Error("施設レベルテーブル：{}が見つかりませんでした", id);
    return row;
}

} // namespace Torv::App::InGame::Model
