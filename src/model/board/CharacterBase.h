#pragma once

#include "engine/runtime/Geometry.h"
#include "engine/runtime/Task.h"
#include "model/GameLogicContext.h"
#include "model/ability/AbilityBase.h"
#include "model/ability/AbilityFault.h"
#include "model/board/IWorker.h"
#include "model/board/NextMoveDirection.h"

namespace Torv::App::InGame::Model {

/// A worker who walks the board one tile at a time and works in the facilities on its way.
class CharacterBase : public Entity,
                      public IWorker,
                      public IAbilityUser,
                      public std::enable_shared_from_this<CharacterBase> {
public:
    /// A raise of the next payout of the facility the worker works in.
    struct RewardUpAbilityData {
        TemporaryStateID ID = 0;
        Handle<AbilityBase> OwnerAbility;
        /// In percent: 150 raises the payout by half.
        int Value = 0;
    };

    void Setup(GameLogicContext& context, int startPosIndex);
    /// Takes the worker out of the run: it leaves its abilities and stops.
    void Clear();

    /// Starts the stage's walk, in place of any earlier one. The worker owns the task.
    void ActionStartTask();
    /// Stops where it is and drops its reward-ups.
    void StageEndTask();

    Vec2Int Position() const { return m_position; }
    int StartPosIndex() const { return m_startPosIndex; }
    bool IsWorking() const { return m_isWorking; }
    /// Its place in the manager's list, which names it in every event; -1 once removed, 0 without a manager.
    int GetCharacterIndex() const;

    int GetSkill_StatusValue();
    int GetMoveSpeed_StatusValue();
    int GetStrength_StatusValue();
    /// The status values as factors: 1 without abilities.
    float Skill_CalcValue();
    float MoveSpeed_CalcValue();
    float GetStrength_CalcValue();
    float GetSkillValue() override { return Skill_CalcValue(); }

    void AddInfluenceAbility(AbilityBase* ability) override;
    void RemoveInfluenceAbility(AbilityBase* ability) override;
    CharacterBase* AsCharacter() override { return this; }

    /// A worker carries at most one reward-up of each ability.
    void RegisterRewardUpAbility(AbilityBase* ability, int value);
    void ResetRewardUpAbility();
    const std::vector<RewardUpAbilityData>& ActiveRewardUpAbilityList() const { return m_activeRewardUPAbilityList; }

    /// Chooses the next step, drawing on the worker generator and updating the target.
    Vec2Int CalcNextTilePos();
    /// A workable facility's tile to walk towards, or null.
    LandTile* CalcTargetTile();

    NextMoveDirection NextDir = NextMoveDirection::None;

private:
    Task<> Walk();
    Task<> Step(Vec2Int destination, bool isFirstMove);
    /// The move speed; a step whose speed cannot be worked out goes at the base speed.
    float StepSpeed();
    void Publish(CharacterUpdateType type, Vec2Int endPosition, float time = 0.0f);
    void ShowRewardUp(const RewardUpAbilityData& entry, bool isShow);
    LandTile& CurrentTile() const;
    int StatusValue(AbilityEffectType additive, AbilityEffectType percent);
    LandTile* StepTowardsTarget(const std::vector<LandTile*>& candidates);

    GameLogicContext* m_context = nullptr;
    std::vector<AbilityBase*> m_influenceAbilities;
    Vec2Int m_position{};
    Vec2Int m_prevPosition{};
    LandTile* m_targetTile = nullptr;
    /// The target reached last.
    LandTile* m_prevTile = nullptr;
    bool m_isWorking = false;
    int m_startPosIndex = 0;
    std::vector<RewardUpAbilityData> m_activeRewardUPAbilityList;
    SubscriptionBag m_disposable;
    Lifetime m_actionkCts;
    AbilityFaultLog m_walkFaults;
};

namespace CharacterBuilder {

std::shared_ptr<CharacterBase> CreateCharcter(GameLogicContext& context, int startPosIndex);

} // namespace CharacterBuilder

} // namespace Torv::App::InGame::Model
