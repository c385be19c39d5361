#pragma once

#include "core/run/PlayData.h"
#include "core/settings/FacilityLevelSetting.h"
#include "core/settings/FacilitySetting.h"
#include "model/GameLogicContext.h"
#include "model/ability/AbilityOwnerBase.h"
#include "model/board/IWorker.h"
#include "model/board/NextMoveDirection.h"

namespace Torv::App::InGame::Model {

/// The building on a tile. Every number it reports is its master value changed by the abilities that influence it.
class FacilityBase : public AbilityOwnerBase, public IAbilityUser {
public:
    void Setup(const FacilitySetting::FacilityData& facilityData,
               const FacilityLevelSetting::FacilityLevelData& levelData, LandTile* ownerTile,
               GameLogicContext& context);
    void SetOwner(LandTile* tile) { m_ownerTile = tile; }
    /// Takes the new row; the tile exchanges the abilities.
    void LevelUp(const FacilityLevelSetting::FacilityLevelData& levelData);
    /// Removes the own abilities, leaves every influencing one and forgets the tile.
    void Clear();

    const FacilitySetting::FacilityData& FacilityData() const { return *m_facilityData; }
    const FacilityLevelSetting::FacilityLevelData& FacilityLevelData() const { return *m_levelData; }
    const std::string& ID() const { return m_facilityData->ID; }
    int CurrentLevel() const { return m_levelData->Level; }
    bool IsMaxLevel() const { return m_levelData->Level >= m_facilityData->MaxLevel; }
    /// Null after `Clear`.
    LandTile* OwnerTile() const { return m_ownerTile; }
    /// The last payout.
    const BigInteger& CurrentReward() const { return m_currentReward; }
    FacilityStatus Status() { return GetFacilityStatus(); }

    /// A facility that pays no reward refuses reward raises.
    void AddInfluenceAbility(AbilityBase* ability) override;
    void RemoveInfluenceAbility(AbilityBase* ability) override;
    std::string IconAddress() const override;
    FacilityBase* AsFacility() override { return this; }

    int GetBaseReword() const { return m_levelData->WorkReward; }
    BigInteger GetWorkEndReword(const WorkerList* workers) { return GetWorkReward(GetBaseReword(), workers); }
    BigInteger GetConstantReword(const BigInteger& baseReward) { return GetWorkReward(baseReward, nullptr); }
    /// The reward formula. Rewrites the buff data and consumes the reward-ups of the walking workers in `workers`.
    BigInteger GetWorkReward(const BigInteger& baseReward, const WorkerList* workers);
    /// The bonuses of the last reward computed.
    const RewardBuffData& GetRewardBuffData() const { return m_currentRewardBuffData; }

    float GetWorkTime();
    float GetWorkCoolTime() const { return 0.5f; }
    float GetWorkSpeed(const WorkerList& workers) const;
    /// The wait between two constant rewards of an ability that asks for `time`.
    float GetConstantCoolTime(float time);
    virtual NextMoveDirection GetNextMoveDirection() const { return NextMoveDirection::None; }
    int GetDevelopmentLevel();

    /// Enters one payout in the facility's, the stage's and the run's records and tells the ranking.
    void AddTotalReward(const BigInteger& reward);
    /// Starts a fresh stage record.
    void ClearStageData();

    FacilityStatus GetFacilityStatus();
    std::vector<FacilityStatusBuffData> GetFacilityStatusBuffList();
    std::vector<AbilityGeneratSourceData> GetWorkEndRewordAbilitySourceList() const;
    std::vector<AbilityGeneratSourceData> GetConstantRewordAbilitySourceList() const {
        return GetWorkEndRewordAbilitySourceList();
    }
    static std::vector<AbilityGeneratSourceData>
    GetAbilityGeneratSourceList(const std::vector<AbilityBase*>& abilities);

    /// Takes over the two counters, the timer and the status line.
    void CopyAbilityState(const FacilityBase& source);
    /// The first item with that ID that is applied to this facility and still held, or null.
    ItemBase* FindAbilityItem(std::string_view itemID) const;
    bool HasAbilityItem(const ItemBase* item) const;

    // State that abilities keep here, so that it outlives them: they are built anew at every level-up and move.
    int PermanentAbilityCount = 0;
    int PermanentAbilityCount2 = 0;
    float PermanentAbilityTimer = 0.0f;
    std::string StatusCommonText;
    ReactiveProperty<int> AbilityTypeValue{0};
    std::vector<std::string> AbilityTypeTargetValues;
    std::vector<Handle<ItemBase>> AbilityItems;
    int RemoveCount = 0;

    /// Shared with the stage's record list.
    std::shared_ptr<FacilityRecord> StageRecord;
    /// Everything paid in the run.
    BigInteger TotalReward;

private:
    void RenewStageRecord();
    void PublishRanking(const BigInteger& reward);
    BigInteger GetRewardPercent(const WorkerList* workers);
    float Shorten(float time, AbilityEffectType bySeconds, AbilityEffectType byPercent);

    const FacilitySetting::FacilityData* m_facilityData = nullptr;
    const FacilityLevelSetting::FacilityLevelData* m_levelData = nullptr;
    std::vector<AbilityBase*> m_influenceAbilities;
    /// These list the facility as a user too, and must hear when it goes.
    std::vector<AbilityBase*> m_refusedAbilities;
    BigInteger m_currentReward;
    RewardBuffData m_currentRewardBuffData;
    LandTile* m_ownerTile = nullptr;
    GameLogicContext* m_context = nullptr;
};

/// A facility that sends the workers who enter it on in a fixed direction.
class ForceMoveFacility : public FacilityBase {
public:
    explicit ForceMoveFacility(NextMoveDirection direction) : m_direction(direction) {}

    NextMoveDirection GetNextMoveDirection() const override { return m_direction; }

private:
    NextMoveDirection m_direction;
};

namespace FacilityBuilder {

/// A facility without abilities; null, after an error in the log, when the master data lacks the ID or the level.
std::unique_ptr<FacilityBase> CreateFacility(const std::string& id, LandTile* ownerTile, GameLogicContext& context,
                                             int facilityLevel);

/// Logs an error when there is no such row.
const FacilityLevelSetting::FacilityLevelData* FindLevelData(const std::string& id, int level);

} // namespace FacilityBuilder

} // namespace Torv::App::InGame::Model
