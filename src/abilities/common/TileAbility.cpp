/*
 * Reads and changes the tile and facility that an ability works on. Counts and cool-down timers
 * are kept on the facility, not in the ability, so a later ability on the same facility can carry
 * on from them. Listeners to the events sent here may remove or swap that facility, which is why
 * Enhance and CoolDownLoop check again before they go on writing.
 */
#include "abilities/common/TileAbility.h"

#include "core/common/TimeScaleManager.h"
#include "model/ability/AbilityFault.h"
#include "model/ability/AbilityUtility.h"
#include "model/items/ItemBase.h"
#include "model/rules/TokenUtility.h"

namespace Torv::App::InGame::Model {

int TileAbility::Bonus() const {
    return Facility() ? Facility()->AbilityTypeValue.Value() : 0;
}

int TileAbility::Count() const {
    return Facility() ? Facility()->PermanentAbilityCount : 0;
}

void TileAbility::SetCount(int count) const {
    // An ability that has been removed must not overwrite a count that its successor may already
    // be using.
    if (Facility() && !IsRemoved())
        Facility()->PermanentAbilityCount = count;
}

bool TileAbility::HoldsItem(std::string_view itemID) const {
    return Facility() && Facility()->FindAbilityItem(itemID);
}

bool TileAbility::HoldsListed(const LandTile& tile) const {
    return tile.Facility() && IsListed(tile.Facility()->ID());
}

int TileAbility::Boosted(int value) const {
    return Tile().IsResourceBoost ? SaturatingMultiply(value, 2) : value;
}

bool TileAbility::Spend(ResourceType type, int count) const {
    return AbilityUtility::UseResourceFacility(m_ownerTile, type, count, Context());
}

void TileAbility::Grant(ResourceType type, int count) const {
    AbilityUtility::GetResourceFacility(m_ownerTile, type, count, Context());
}

void TileAbility::GrantWithLeftovers(ResourceType type, int count) const {
    const ItemBase* item = Facility() ? Facility()->FindAbilityItem("Leftovers") : nullptr;
    // Roll gives 0 to 99, so an item value of 30 wins on 0 to 29, or 30 times in 100. Without the
    // item, no number is drawn.
    if (item && Roll(100) < item->Value) {
        Context().OnUseItemAbilitySubject.OnNext(UseItemAbilityArgs(item->Index(), item->ID()));
        count = SaturatingAdd(count, 1);
    }
    Grant(type, count);
}

void TileAbility::GrantTokens(TokenType type, int count) const {
    TokenUtility::AddToken(type, count, Context(), true);
    Context().OnUpdateTileSubject.OnNext(
        {.TileIndex = Tile().Position, .UpdateType = TileUpdateType::Token, .TokenCountDataList = {{type, count}}});
}

void TileAbility::ResumeCountdown(int length) const {
    // With a length of 5, a kept count of 0 starts at 5, 3 stays 3, and 8 is cut to 5.
    SetCount(Count() < 1 ? length : std::min(Count(), length));
}

bool TileAbility::CountDown(int amount) const {
    SetCount(SaturatingSubtract(Count(), amount));
    ShowCountdown();
    // Count is 0 when the tile has no facility, so the result is then true.
    return Count() <= 0;
}

bool TileAbility::CountDownAndRestart(int amount, int length) const {
    if (!CountDown(amount))
        return false;
    // Any excess is dropped: count 2, amount 5 and length 10 restart at 10, not at 7.
    SetCount(length);
    ShowCountdown();
    return true;
}

void TileAbility::Enhance(int step) const {
    FacilityBase* facility = Facility();
    if (!facility || IsRemoved())
        return;
    Tile().OnEnhanceFacilitySubject().OnNext(facility);
    // The pointer is used again only if the listeners have left the same facility standing.
    if (Facility() != facility)
        return;
    facility->PermanentAbilityCount = SaturatingAdd(facility->PermanentAbilityCount, step);
    // The record holds a copy of the count, so both are written together.
    facility->StageRecord->enhanceValue = facility->PermanentAbilityCount;
    Report(UseFacilityAbilityType::Enhance);
    ShowCount();
}

void TileAbility::RemoveIfStanding(const FacilityBase* facility) const {
    if (Facility() == facility)
        Tile().RemoveFacility(true);
}

void TileAbility::Report(UseFacilityAbilityType type, int value) const {
    Context().OnUseFacilityAbilitySubject.OnNext({Tile().Position, type, value});
}

void TileAbility::ShowKeptCount() const {
    if (Count() > 0)
        ShowCount();
}

void TileAbility::AfterFirstDisplayDelay(std::function<void()> action) {
    m_commonCts.Spawn(RunAfterDelay(std::move(action)));
}

// The action is taken by value so that it lives in the coroutine's frame; a reference could dangle
// once the caller has returned.
Task<> TileAbility::RunAfterDelay(std::function<void()> action) {
    co_await Delay(k_firstDisplayDelay);
    action();
}

void TileAbility::ShowRaise(int amount, std::string_view unit) const {
    if (Facility())
        Facility()->StatusCommonText = fmt::format("<color=#c7dbd7>(+{}{})</color>", amount, unit);
}

void TileAbility::ShowChanceBonus(int base, std::function<int()> chance) {
    // The chance is a function because it is worked out anew at every update. If luck turns a base
    // of 20 into 35, the text shows +15; without a gain it is cleared.
    const auto update = [this, base, chance = std::move(chance)] {
        if (const int bonus = SaturatingSubtract(Tile().GetLuck(chance()), base); bonus > 0)
            ShowRaise(bonus);
        else if (Facility())
            Facility()->StatusCommonText.clear();
    };
    if (Facility())
        Listen(Facility()->AbilityTypeValue, update);
    Listen(Context().OnAddedFacilitySubject, update);
    Listen(Context().OnRemoveFacilitySubject, update);
    Listen(Context().OnAddedGroundSubject, update);
    Listen(Context().OnRemoveGroundSubject, update);
}

void TileAbility::RepeatEvery(float seconds, std::function<void()> action) {
    // CoolDownLoop dereferences the owner at once, so no loop starts without one.
    if (OwnerFacility())
        m_commonCts.Spawn(CoolDownLoop(seconds, std::move(action)));
}

Task<> TileAbility::CoolDownLoop(float seconds, std::function<void()> action) {
    FacilityBase& facility = *OwnerFacility();
    // A cool-down that cannot be worked out lasts its base time, and a failed action costs that turn only.
    AbilityFaultLog faults;
    const auto coolTime = [&] {
        return faults.ValueOr(seconds, [&] { return facility.GetConstantCoolTime(seconds); });
    };
    float left = coolTime();
    // A kept timer goes on, but no longer than the present cool time: 6 left with a cool time of 4
    // becomes 4.
    if (facility.PermanentAbilityTimer > 0) {
        left = std::min(left, facility.PermanentAbilityTimer);
        Report(UseFacilityAbilityType::Countdown, CeilToInt(left));
    }
    // Waiting in the loop's step lets the first pass run without a frame's delay.
    for (;; co_await NextFrame()) {
        left -= Time::DeltaTime();
        if (left <= 0) {
            // Time overrun is not carried over: with a cool time of 2 and a frame of 0.1, it
            // restarts at 1.9 whether it ended at 0 or at -0.05.
            left = coolTime() - Time::DeltaTime();
            // The action may level the facility up; its next ability must not find the spent timer and act again.
            facility.PermanentAbilityTimer = left;
            faults.Contain(action);
            // The action may have ended this ability, so the loop leaves before it touches the
            // facility again.
            if (IsRemoved())
                co_return;
        }
        if (!TimeScaleManager::Instance()->IsStop()) {
            // Rounded up, so 1.2 seconds left are reported as 2.
            Report(UseFacilityAbilityType::Countdown, std::max(0, CeilToInt(left)));
            facility.PermanentAbilityTimer = left;
        }
    }
}

} // namespace Torv::App::InGame::Model
