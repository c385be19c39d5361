// The board's reaction to the model's tile events: work, payouts flying to the counters, and facility abilities.
#include "core/settings/GameSetting.h"
#include "engine/platform/Engine.h"
#include "engine/runtime/Runtime.h"
#include "ingame/board/tiles/BoardNeighbours.h"
#include "ingame/board/tiles/RoundMoneyView.h"
#include "ingame/board/tiles/TileViewManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/particles/ParticleManager.h"

namespace Torv::App::InGame::View {
namespace {

using Data::TileUpdateType;
using Data::UseFacilityAbilityType;

/// An effect that the catalogue lacks is skipped with a warning: the payout itself still flies and lands.
ParticleSystem* PlayParticle(ParticleKey key, Node& parent) {
    // Without a particle manager the caller gets null, as it does for an effect that the catalogue
    // lacks, so each use of the result has to test it. Only `std::invalid_argument` is caught;
    // other exceptions pass through.
    auto* particles = ParticleManager::TryInstance();
    if (!particles)
        return nullptr;
    try {
        return &particles->PlayParticle(key, &parent);
    } catch (const std::invalid_argument&) {
        Log::Warning("エフェクト{}を再生できませんでした", static_cast<int>(key));
        return nullptr;
    }
}

/// The payout's grade against the three ascending thresholds: 0 below the first, 3 from the last.
int CoinGrade(const BigInteger& reward) {
    const auto* setting = Settings::GameSetting::Instance();
    const auto& thresholds = setting->RewordStagingCoinCountList;
    // The search runs from the highest grade down, so the first threshold reached decides. With
    // thresholds 100, 1000 and 10000, a reward of 1000 fails the third and meets the second, which
    // gives 2. A shorter list caps the grade at its length, and the cap of 3 keeps the result
    // inside the four-entry tables that it indexes.
    for (int grade = std::min<int>(3, std::ssize(thresholds)); grade > 0; --grade)
        if (reward >= thresholds[grade - 1])
            return grade;
    return 0;
}

bool HasBuffs(const Data::RewardBuffData& buffData) {
    return !buffData.RewardUpValueList.empty() || !buffData.RewardUpMulValueList.empty();
}

} // namespace

// The limits are tested on the BigInteger itself, so only values between them are narrowed to int:
// 7 gives 7, 25 gives 10, and 0 gives 1.
int TileViewManager::CoinBurstCount(const BigInteger& reward) {
    if (reward <= 1)
        return 1;
    if (reward >= 10)
        return 10;
    return static_cast<int>(reward);
}

Task<> TileViewManager::UpdateTileTask(UpdateTileArgs args) {
    // An event for a position without a cell is dropped here, removals and changes included.
    TileView* tile = GetTile(args.TileIndex);
    if (!tile)
        co_return;
    const Handle<TileView> cell(tile);
    switch (args.UpdateType) {
    case TileUpdateType::WorkStart:
        co_await tile->WorkStartTask();
        break;
    case TileUpdateType::Work:
        tile->UpdateProgress(args.Progress);
        break;
    case TileUpdateType::WorkEnd:
        tile->WorkEnd();
        co_await ShowCoinRewardTask(cell, args.BaseReward, args.Reward, args.RewardBuffData, args.AbilitySourceList,
                                    args.AfterMoney, false);
        break;
    // Unlike WorkEnd, a forced end does not call `tile->WorkEnd()`. The final `true` adds the
    // ForceWork effect on the facility.
    case TileUpdateType::WorkForceEnd:
        co_await ShowCoinRewardTask(cell, args.BaseReward, args.Reward, args.RewardBuffData, args.AbilitySourceList,
                                    args.AfterMoney, true);
        break;
    case TileUpdateType::Constant:
        co_await ShowCoinRewardTask(cell, args.BaseReward, args.Reward, args.RewardBuffData, args.AbilitySourceList,
                                    args.AfterMoney, false);
        break;
    case TileUpdateType::Resource:
        co_await ShowCountRewardTask(cell, args.ResourceCountDataList);
        break;
    case TileUpdateType::Token:
        co_await ShowCountRewardTask(cell, args.TokenCountDataList);
        break;
    // Only queued here, so the caller's await ends without the removal or change having played.
    // UpdateTileObserverTask plays the entries one by one.
    case TileUpdateType::Remove:
    case TileUpdateType::Change:
        m_updateTileList.push_back(std::move(args));
        break;
    case TileUpdateType::CoolTime:
        break;
    }
}

// Not a coroutine: everything is started within the call and an empty task is returned, so a
// caller that awaits it does not wait for the sounds or effects.
Task<> TileViewManager::UseFacilityAbilityTask(UseFacilityAbilityArgs args) {
    TileView* tile = GetTile(args.TileIndex);
    if (!tile)
        return {};
    // Handled ahead of the facility test, so the marker can also be switched on a cell that has no
    // facility. A value of 1 turns it on and any other value turns it off.
    if (args.Type == UseFacilityAbilityType::AbilityValid)
        tile->SetUsingAbilityParticle(args.Value == 1);
    if (!tile->HasFacility())
        return {};
    // HasFacility does not replace the pointer test: each case checks the view again before using
    // it. The sound and particle of Enhance play even when the view is null.
    FacilityView* facility = tile->Facility();
    switch (args.Type) {
    case UseFacilityAbilityType::Enhance:
        AudioManager::TryPlaySE(SEKey::PowerUpFacility, true);
        PlayParticle(ParticleKey::FacilityPowerUP, tile->GetNode());
        if (facility)
            facility->UseInfluenceAbility();
        break;
    case UseFacilityAbilityType::AutoWork:
        AudioManager::TryPlaySE(SEKey::UseFacilityAbility, false);
        if (facility)
            facility->UseInfluenceAbility();
        break;
    case UseFacilityAbilityType::Countdown:
        if (facility)
            facility->SetCountdown(args.Value);
        break;
    case UseFacilityAbilityType::EnhanceCount:
        if (facility)
            facility->SetEnhanceCountText(args.Value);
        break;
    case UseFacilityAbilityType::SimplePerformance:
        if (facility)
            facility->UseInfluenceAbility();
        break;
    case UseFacilityAbilityType::AbilityValid:
        break;
    }
    return {};
}

// The cell is entered in the list right after the wait, with no other await in between. Callers
// create the TileLease directly afterwards, since nothing else in the payout gives the cell back.
Task<> TileViewManager::TakeTileTask(Handle<TileView> tile) {
    co_await WaitUntil([this, tile] { return !IsBusy(tile.Get()); });
    m_isUpdataTileList.push_back(tile.Get());
}

ScopeGuard TileViewManager::TileLease(const Handle<TileView>& tile) {
    // Handles only: the task holding the lease may be destroyed after the board.
    return ScopeGuard([board = Handle<TileViewManager>(this), taken = tile.Get()] {
        // `taken` is a raw pointer, but it serves only as a search key in ReleaseTile and is never
        // dereferenced, so it may outlive the cell.
        if (board)
            board->ReleaseTile(taken);
    });
}

// A cell that is not in the list is ignored. That matters because the end of a stage also frees
// the busy cells, and a lease that ends later then finds nothing to erase.
void TileViewManager::ReleaseTile(const TileView* tile) {
    if (const auto found = std::ranges::find(m_isUpdataTileList, tile); found != m_isUpdataTileList.end())
        m_isUpdataTileList.erase(found);
}

Vec2 TileViewManager::RewardStart(const TileView& tile) const {
    return tile.GetNode().WorldPosition() + Vec2{0, m_parts.rewordUIShowPosY};
}

// The payout in order: round money, wait for the cell, the facility's staging, then particles and
// the flight to the counter. A zero reward does none of it and leaves the round money as it was.
Task<> TileViewManager::ShowCoinRewardTask(Handle<TileView> tile, BigInteger baseReward, BigInteger reward,
                                           Data::RewardBuffData buffData,
                                           std::vector<Data::AbilityGeneratSourceData> sources, BigInteger,
                                           bool isForce) {
    if (reward == 0 || !tile)
        co_return;
    // Set before the wait for the cell, so the round money does not lag behind when earlier
    // payouts still keep the cell busy.
    if (m_roundMoneyView)
        m_roundMoneyView->SetMoney(reward);
    co_await TakeTileTask(tile);
    // The lease must be a named local: a discarded temporary would free the cell at once, before
    // the staging.
    const ScopeGuard lease = TileLease(tile);
    if (auto* facility = tile->Facility())
        co_await facility->DoStagingTask();
    const Vec2 start = RewardStart(*tile);
    PlayCoinParticle(*tile, reward, isForce);
    // The flight is spawned on the board's life, not awaited. The cell is therefore held only for
    // `rewordUIShowTime` after this, 0.25 seconds by default, and the next payout may start while
    // these coins are still in the air.
    Life().Spawn(GetCoinTask(baseReward, reward, std::move(buffData), start, std::move(sources), isForce));
    co_await DelayUnscaled(m_parts.rewordUIShowTime);
}

Task<> TileViewManager::GetCoinTask(BigInteger baseReward, BigInteger reward, Data::RewardBuffData buffData, Vec2 start,
                                    std::vector<Data::AbilityGeneratSourceData> sources, bool) {
    // Reserved before the first await and settled by Land at the end, so the reservation spans the
    // whole flight. Without a money view an empty reservation takes its place and goes through the
    // same steps.
    CoinReservation reservation = m_moneyView ? m_moneyView->Reserve() : CoinReservation();
    static constexpr SEKey k_sounds[] = {SEKey::GetCoin, SEKey::GetCoin2, SEKey::GetCoin3, SEKey::GetCoin4};
    static constexpr HapticPreset k_haptics[] = {HapticPreset::SoftImpact, HapticPreset::LightImpact,
                                                 HapticPreset::MediumImpact, HapticPreset::HeavyImpact};
    const int grade = CoinGrade(reward);
    AudioManager::TryPlaySE(k_sounds[grade], true);
    Engine::Instance().GetDevice().PlayHaptic(k_haptics[grade]);
    m_lastCoinGrade = grade;

    // Without buffs the money is credited when the flight ends. With buffs, the flight shows the
    // base and the final reward, and the time of crediting depends on whether there are sources to
    // mark.
    if (!HasBuffs(buffData)) {
        if (m_rewordEffectManager)
            co_await m_rewordEffectManager->GetRewordEffectTask(start, reward, TrailEffectType::Coin);
    } else {
        Task<> flight;
        if (m_rewordEffectManager)
            flight =
                m_rewordEffectManager->GetRewordEffectTask(start, baseReward, reward, buffData, TrailEffectType::Coin);
        co_await DelayUnscaled(0.5f);
        if (sources.empty()) {
            // The buff effect lands later on its own; the counter is credited now.
            Life().Spawn(std::move(flight));
        } else {
            // The sources are looked up after the half-second pause, so a facility or item that
            // has gone by then is passed over. With sources, the credit waits for the flight to
            // finish.
            for (const auto& source : sources) {
                if (source.IsFacility) {
                    AudioManager::TryPlaySE(SEKey::UseFacilityAbility, false);
                    if (TileView* sourceTile = GetTile(source.TileIndex); sourceTile && sourceTile->Facility())
                        sourceTile->Facility()->UseInfluenceAbility();
                } else {
                    if (m_itemViewManager)
                        if (auto* item = m_itemViewManager->GetItem(source.ItemIndex))
                            item->UseInfluenceAbility();
                }
                // Counted for each source, even when its tile, facility or item was not found.
                ++m_markedSourceCount;
            }
            co_await std::move(flight);
        }
    }
    reservation.Land(reward);
    // A running total over all payouts, raised even when there is no money view.
    m_creditedMoney += reward;
}

void TileViewManager::PlayCoinParticle(TileView& tile, const BigInteger& reward, bool isForce) {
    static constexpr std::optional<ParticleKey> k_grades[] = {std::nullopt, ParticleKey::GetCoin1,
                                                              ParticleKey::GetCoin2, ParticleKey::GetCoin3};
    // Grade 0 has no key, so a small payout shows just the plain coin burst below. The offset is
    // added to the effect's own local position: with a `TileSize` of 100 it moves up by 45.
    if (const auto key = k_grades[CoinGrade(reward)])
        if (auto* particle = PlayParticle(*key, tile.GetNode()))
            // Raised by 0.45 of a cell, over the facility's roof.
            particle->GetNode().SetLocalPosition(particle->GetNode().LocalPosition() +
                                                 Vec2{0, 0.45f * Settings::TileSetting::Instance()->TileSize});
    if (Node* facility = tile.FacilityNode(); isForce && facility)
        PlayParticle(ParticleKey::ForceWork, *facility);
    if (auto* coins = PlayParticle(ParticleKey::GetCoin, tile.GetNode())) {
        // The burst is written before Play, so that run uses the new count: a reward of 7 sets {0,
        // 7} and one of 25 sets {0, 10}.
        coins->Settings.Bursts = {{0, CoinBurstCount(reward)}};
        coins->Play();
    }
}

// One lease covers the whole list. The entries start one `rewordUIShowTime` apart, so three
// entries at the default hold the cell for 0.75 seconds after the staging, while their flights run
// on by themselves.
template <class CountData>
Task<> TileViewManager::ShowCountRewardTask(Handle<TileView> tile, std::vector<CountData> list) {
    if (list.empty() || !tile)
        co_return;
    co_await TakeTileTask(tile);
    const ScopeGuard lease = TileLease(tile);
    if (auto* facility = tile->Facility())
        co_await facility->DoStagingTask();
    const Vec2 start = RewardStart(*tile);
    for (const auto& entry : list) {
        Life().Spawn(GetCountTask(start, entry.Count, entry.Type));
        co_await DelayUnscaled(m_parts.rewordUIShowTime);
    }
}

// The counter rises only after the flight, or at once without an effect manager. The branch is
// chosen at compile time, so each view's AddCount is compiled only for its own type; a missing
// view drops the count.
template <class CountType>
Task<> TileViewManager::GetCountTask(Vec2 start, int count, CountType type) {
    constexpr bool isResource = std::is_same_v<CountType, Data::ResourceType>;
    AudioManager::TryPlaySE(SEKey::GetResource, true);
    if (m_rewordEffectManager)
        co_await m_rewordEffectManager->GetRewordEffectTask(start, BigInteger(count), TrailOf(type));
    if constexpr (isResource) {
        if (m_resourceView)
            m_resourceView->AddCount(type, BigInteger(count));
    } else if (m_tokenView) {
        m_tokenView->AddCount(type, BigInteger(count));
    }
}

} // namespace Torv::App::InGame::View
