/*
 * Reacts to work completed on the board. Each class subscribes in Start and decides, completion by
 * completion, whether to pay, level up, force more work or use up the item. The counters live on
 * the item rather than in the ability, so handlers check that the item is there before they touch
 * them.
 */
#include "abilities/item/work/CompletionAbilities.h"

#include "core/common/BigIntegerExtensions.h"
#include "model/rules/BoardQueries.h"

namespace Torv::App::InGame::Model {

void ItemWorkCompleteAbility::Start() {
    ListenToCompletions([this](LandTile& tile, const auto&) { Execute(tile); });
    if (IntValue(1) >= 2) {
        if (!RequireItem())
            return;
        ShowCountFirst([this] { return SaturatingSubtract(IntValue(1), Item().PermanentAbilityCount); });
    }
    ShowActivations(k_secondCounter);
}

void ItemWorkCompleteAbility::Execute(const LandTile& tile) {
    if ((m_targetType == TargetType::ID && !HoldsListedFacility(tile)) || !RequireItem())
        return;
    // In the counting mode this call also advances the counter, so it must run once per
    // completion, after the target filter.
    if (m_getType == GetType::Coutn ? CountCompletion() : Wins(IntValue(1))) {
        Pay();
        AddActivations(k_secondCounter);
    }
}

bool ItemWorkCompleteAbility::CountCompletion() {
    const int period = IntValue(1);
    // A reference, so the writes below change the item itself. With a period of 3, two completions
    // report 2 and 1 left; the third resets the count and pays. A period of 1 or less pays every
    // time and reports no countdown.
    int& count = Item().PermanentAbilityCount;
    count = SaturatingAdd(count, 1);
    if (count < period) {
        ReportCountdown(SaturatingSubtract(period, count));
        return false;
    }
    count = 0;
    if (period > 1)
        ReportCountdown(period);
    return true;
}

void ItemWorkCompleteFacilityLevelUpAbility::Start() {
    ListenToCompletions([this](LandTile& tile, const auto&) {
        // The order matters: the roll comes before the level-up, and an activation is reported
        // only if the level really rose.
        if (RequireItem() && Wins(IntValue(0)) && tile.LevelUpFacility(true))
            ReportActivation();
    });
}

void ItemFacilityWorkCompletedAbility::Start() {
    ListenToCompletions([this](LandTile& tile, const auto& data) { OnWorkEnd(tile, data.reward); });
    if (!RequireItem())
        return;
    Item().PermanentAbilityCount = IntValue(0);
    ShowCountFirst([this] { return Item().PermanentAbilityCount; });
}

void ItemFacilityWorkCompletedAbility::OnWorkEnd(const LandTile& tile, const BigInteger& reward) {
    const bool countsPayouts = m_type == Type::RewardCount;
    // The size threshold applies only when payouts are counted; a reward equal to it still counts.
    if (!HoldsListedFacility(tile) || (countsPayouts && reward < IntValue(1)) || !RequireItem())
        return;
    if (!CountDown(k_firstCounter, countsPayouts ? 1 : ToInt(reward)))
        return;
    for (FacilityBase* target : GameLogicUtility::FindFacilitysByIDs(Context(), AbilityData().TargetValues))
        target->OwnerTile()->WorkForceEndTask(1, false);
    RestartCountdown(k_firstCounter, IntValue(0));
}

void ItemRemoveRateAbility::Start() {
    ListenToCompletions([this](LandTile&, const auto&) {
        if (Wins(IntValue(0)) && RequireItem())
            ConsumeItem();
    });
}

} // namespace Torv::App::InGame::Model
