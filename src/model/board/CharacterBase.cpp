/*
 * Runs a worker's stage as one endless coroutine: wait for its turn, step onto the board, then
 * choose a tile, walk there, work if the tile takes it in, and repeat. `Setup` must come first,
 * since the rest relies on the context; `ActionStartTask` then starts the walk, and the stage's
 * end or `Clear` stops it. Influencing abilities feed the status values, and the move speed is
 * read anew for each step. The route depends on the previous position, the current target and the
 * target reached last, which the step functions hand on to each other.
 */
#include "model/board/CharacterBase.h"

#include "core/common/RandomExtensions.h"
#include "core/settings/GameSetting.h"
#include "core/settings/TileSetting.h"
#include "model/ability/AbilityExtensions.h"
#include "model/ability/AbilityUtility.h"
#include "model/board/CharacterManager.h"
#include "model/board/LandTile.h"
#include "model/rules/BoardQueries.h"
#include "model/rules/RandomManager.h"

#include <algorithm>

namespace Torv::App::InGame::Model {
namespace {

constexpr std::string_view k_borderLoopLevelID = "Special4";
constexpr int k_borderLoopLastIndex = 4;

/// The next tile clockwise along the border; null for an inner tile.
LandTile* NextAlongBorder(const LandTile& here) {
    // The order of the tests turns the corners. At (4, 4) `Down` is null, so the last line sends
    // the worker left; at (0, 0) `Up` is null, so the `y` test sends it right.
    if (here.Position.x == k_borderLoopLastIndex && here.Down)
        return here.Down;
    if (here.Position.x == 0 && here.Up)
        return here.Up;
    if (here.Position.y == 0 && here.Right)
        return here.Right;
    return here.Position.y == k_borderLoopLastIndex ? here.Left : nullptr;
}

// `tiles` must not be empty; the callers see to that. The walk's random choices share this one
// generator, so an added or dropped call can shift the later draws.
LandTile* PickTile(const std::vector<LandTile*>& tiles) {
    return RandomExtensions::Random(tiles, RandomManager::Instance().CharacterMoveRandom);
}

// Both sides are cast because integer division would lose the fraction: 150 over a base of 100
// must give 1.5, not 1.
float ToFactor(int statusValue) {
    return static_cast<float>(statusValue) / static_cast<float>(GameSetting::Instance()->BaseCharacterStatusValue);
}

/// Workers set out one after another, in this order.
FrameWait WaitForTurn(int place) {
    return Delay(GameSetting::Instance()->WorkEndMoveDelayTime * static_cast<float>(place));
}

int PlaceInList(const WorkerList* workers, const IWorker* worker) {
    if (!workers)
        return -1;
    const auto found = std::ranges::find_if(*workers, [worker](const auto& other) { return other.get() == worker; });
    return found == workers->end() ? -1 : static_cast<int>(found - workers->begin());
}

} // namespace

void CharacterBase::Setup(GameLogicContext& context, int startPosIndex) {
    m_context = &context;
    m_startPosIndex = startPosIndex;
    m_isWorking = false;
    context.OnStageTimerEndObservable.Subscribe([this] { StageEndTask(); }).AddTo(m_disposable);
}

void CharacterBase::Clear() {
    // The list is emptied before the loop, so an ability that calls back into
    // `RemoveInfluenceAbility` cannot disturb the walk over it.
    for (AbilityBase* ability : std::exchange(m_influenceAbilities, {}))
        ability->RemoveAbilityUser(this);
    m_disposable.Dispose();
    m_actionkCts.End();
}

void CharacterBase::ActionStartTask() {
    m_actionkCts.Renew().Spawn(Walk());
}

void CharacterBase::StageEndTask() {
    m_actionkCts.End();
    m_isWorking = false;
    ResetRewardUpAbility();
}

int CharacterBase::GetCharacterIndex() const {
    if (!m_context->CharacterManager)
        return 0;
    const auto& all = m_context->CharacterManager->Characters();
    const auto found = std::ranges::find_if(all, [this](const auto& other) { return other.get() == this; });
    return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

// The percentages are summed and scale only the base; the flat amount is added unscaled and the
// result is rounded up. With a base of 10, 1 flat and 25 percent: 1 + 1.25 * 10 = 13.5, which
// gives 14.
int CharacterBase::StatusValue(AbilityEffectType additive, AbilityEffectType percent) {
    using namespace AbilityExtensions;
    const float added = TotalValue(SearchType(m_influenceAbilities, additive), this);
    const float factor = 1.0f + TotalValue(SearchType(m_influenceAbilities, percent), this) * 0.01f;
    return CeilToInt(added + factor * static_cast<float>(GameSetting::Instance()->BaseCharacterStatusValue));
}

int CharacterBase::GetSkill_StatusValue() {
    return StatusValue(AbilityEffectType::CharaSkillUp, AbilityEffectType::CharaSkillUp_Mul);
}

int CharacterBase::GetMoveSpeed_StatusValue() {
    return StatusValue(AbilityEffectType::CharaMoveSpeedUp, AbilityEffectType::CharaMoveSpeedUp_Mul);
}

int CharacterBase::GetStrength_StatusValue() {
    return StatusValue(AbilityEffectType::CharaStrengthUp, AbilityEffectType::CharaStrengthUp_Mul);
}

float CharacterBase::Skill_CalcValue() {
    return ToFactor(GetSkill_StatusValue());
}

float CharacterBase::MoveSpeed_CalcValue() {
    return ToFactor(GetMoveSpeed_StatusValue());
}

float CharacterBase::GetStrength_CalcValue() {
    return ToFactor(GetStrength_StatusValue());
}

// A second entry for the same ability would count its value twice in `StatusValue`.
void CharacterBase::AddInfluenceAbility(AbilityBase* ability) {
    if (std::ranges::find(m_influenceAbilities, ability) == m_influenceAbilities.end())
        m_influenceAbilities.push_back(ability);
}

void CharacterBase::RemoveInfluenceAbility(AbilityBase* ability) {
    std::erase(m_influenceAbilities, ability);
}

// A repeat from the same ability is ignored, so the first value stays until the reset. The new ID
// is kept in the entry because the hiding event must carry the same one as the showing event.
void CharacterBase::RegisterRewardUpAbility(AbilityBase* ability, int value) {
    const Handle<AbilityBase> owner(ability);
    if (std::ranges::any_of(m_activeRewardUPAbilityList,
                            [&](const auto& entry) { return entry.OwnerAbility == owner; }))
        return;
    m_activeRewardUPAbilityList.push_back({NewTemporaryStateID(), owner, value});
    ShowRewardUp(m_activeRewardUPAbilityList.back(), true);
    Log::Info("Test");
}

void CharacterBase::ResetRewardUpAbility() {
    for (const auto& entry : std::exchange(m_activeRewardUPAbilityList, {}))
        ShowRewardUp(entry, false);
}

void CharacterBase::ShowRewardUp(const RewardUpAbilityData& entry, bool isShow) {
    AbilityUtility::SubmitUpdateCharacterTemporarilyState(entry.ID, this, CharacterTemporarilyStateType::Reward_UP,
                                                          entry.Value, isShow, *m_context);
}

// Has no exit of its own: it runs until `m_actionkCts` is ended or renewed. `m_startPosIndex` must
// be valid in both position lists, or `at` throws.
Task<> CharacterBase::Walk() {
    co_await NextFrame();
    const TileSetting& board = *TileSetting::Instance();
    const auto start = static_cast<std::size_t>(m_startPosIndex);
    m_position = m_prevPosition = board.StartCharacterPostionIndex.at(start);
    co_await WaitForTurn(GetCharacterIndex());

    co_await Step(board.FirstCharacterPostionIndex.at(start), true);
    while (true)
        co_await Step(CalcNextTilePos(), false);
}

Task<> CharacterBase::Step(Vec2Int destination, bool isFirstMove) {
    float speed = StepSpeed();
    // A speed of 0 would divide by zero, so the worker waits and asks again each frame until the
    // speed changes. A speed of 2 halves the base time.
    while (speed == 0.0f) {
        co_await NextFrame();
        speed = StepSpeed();
    }
    const float time = std::max(0.0f, GameSetting::Instance()->BaseCharacterMoveSecond / speed);
    Publish(isFirstMove ? CharacterUpdateType::MoveStart_StageFirst : CharacterUpdateType::MoveStart, destination,
            time);
    co_await Delay(time);

    m_prevPosition = std::exchange(m_position, destination);
    LandTile& tile = CurrentTile();
    if (!tile.CharacterIn(this))
        co_return;
    m_isWorking = true;
    Publish(CharacterUpdateType::WorkStart, m_position);

    // This resumes inside the publication, while the tile's list is still filled.
    const int place = co_await tile.OnWorkEnd()
                          .Select([this](const WorkerList* workers) { return PlaceInList(workers, this); })
                          .Where([](int index) { return index >= 0; })
                          .First();
    m_isWorking = false;
    // The place in the tile's list spaces out the departures: place 0 leaves without added delay,
    // place 2 after two delay times.
    co_await WaitForTurn(place);
    Publish(CharacterUpdateType::WorkEnd, m_position);
}

// The fallback is not 0, so a failing ability cannot hold the worker in the waiting loop of
// `Step`.
float CharacterBase::StepSpeed() {
    return m_walkFaults.ValueOr(1.0f, [this] { return MoveSpeed_CalcValue(); });
}

void CharacterBase::Publish(CharacterUpdateType type, Vec2Int endPosition, float time) {
    // The tile a worker arrives on may set off its removal.
    if (IsDestroyed())
        return;
    m_context->OnUpdateCharacterSubject.OnNext({.CharacterIndex = GetCharacterIndex(),
                                                .UpdateType = type,
                                                .Time = time,
                                                .StartPosition = m_position,
                                                .EndPosition = endPosition});
}

/// Only after the first step: the master data's load refuses a first cell off the board, and every later step goes to
/// a neighbour.
LandTile& CharacterBase::CurrentTile() const {
    return *m_context->Tiles.At(m_position);
}

Vec2Int CharacterBase::CalcNextTilePos() {
    const LandTile& here = CurrentTile();
    // On this level the border route overrides both a forced direction and the target; an inner
    // tile falls through to the normal choice.
    if (PlayData::Instance()->GameLevelID == k_borderLoopLevelID) {
        if (const LandTile* next = NextAlongBorder(here))
            return next->Position;
    }

    // `NextDir` is used as an index, so this order must match the values of `NextMoveDirection`.
    const std::array neighbours{here.Up, here.Down, here.Right, here.Left};
    if (NextDir != NextMoveDirection::None) {
        // A forced direction is used up only when a tile lies that way; otherwise it stays set for
        // a later step. It may lead back to the previous tile, and it drops the target.
        if (const LandTile* forced = neighbours[static_cast<std::size_t>(NextDir)]) {
            NextDir = NextMoveDirection::None;
            m_targetTile = m_prevTile = nullptr;
            return forced->Position;
        }
    }

    std::vector<LandTile*> candidates;
    std::ranges::copy_if(neighbours, std::back_inserter(candidates),
                         [this](const LandTile* tile) { return tile && tile->Position != m_prevPosition; });
    // In a dead end the worker steps onto its own tile. That makes the previous position equal to
    // the current one, so the next choice may turn back.
    if (candidates.empty())
        return m_position;
    // A target whose facility is gone no longer counts, and a new one is drawn below.
    if (m_targetTile && m_targetTile->Facility())
        return StepTowardsTarget(candidates)->Position;

    // `CalcTargetTile` reads `m_prevTile`, so it is cleared only afterwards. This step is still
    // random; the new target steers from the next one.
    m_targetTile = CalcTargetTile();
    m_prevTile = nullptr;
    return PickTile(candidates)->Position;
}

/// Approaches diagonally, and lines up with the target only for the last steps.
LandTile* CharacterBase::StepTowardsTarget(const std::vector<LandTile*>& candidates) {
    const Vec2Int target = m_targetTile->Position;
    const auto distance = [target](const LandTile* tile) {
        return std::abs(tile->Position.x - target.x) + std::abs(tile->Position.y - target.y);
    };
    // `candidates` must not be empty, as `min` needs an element. The least distance may still lead
    // away from the target, since the tile just left is not among them.
    const int least = distance(std::ranges::min(candidates, {}, distance));

    std::vector<LandTile*> nearest;
    std::vector<LandTile*> preferred;
    for (LandTile* tile : candidates) {
        if (distance(tile) != least)
            continue;
        nearest.push_back(tile);
        // From (0, 0) to a target at (2, 1), both (1, 0) and (0, 1) are 2 away. Only (1, 0) shares
        // neither coordinate with the target, so it is preferred.
        if (tile->Position.x != target.x && tile->Position.y != target.y)
            preferred.push_back(tile);
    }
    LandTile* pick = PickTile(preferred.empty() ? nearest : preferred);
    // Stepping onto the target clears it, so the next call draws another and leaves this one out.
    if (pick == m_targetTile)
        m_prevTile = std::exchange(m_targetTile, nullptr);
    return pick;
}

LandTile* CharacterBase::CalcTargetTile() {
    std::vector<LandTile*> tiles = GameLogicUtility::GetAllTile(*m_context);
    std::erase_if(tiles, [](const LandTile* tile) {
        return !tile->CanWork() || tile->IsProhibitedWork || !tile->Facility()->FacilityData().IsWork;
    });
    // A sole workable tile is returned even if it was reached last. With two or more, removing
    // that one still leaves something to pick.
    if (tiles.size() < 2)
        return tiles.empty() ? nullptr : tiles.front();
    std::erase(tiles, m_prevTile);
    return PickTile(tiles);
}

// Setup only subscribes to the stage's end; the worker stands still until `ActionStartTask`. With
// a manager present, its index is -1 until it is in the manager's list.
std::shared_ptr<CharacterBase> CharacterBuilder::CreateCharcter(GameLogicContext& context, int startPosIndex) {
    auto character = std::make_shared<CharacterBase>();
    character->Setup(context, startPosIndex);
    return character;
}

} // namespace Torv::App::InGame::Model
