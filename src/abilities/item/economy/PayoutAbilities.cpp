/*
 * Turns spending tokens and gaining or using resources into payouts. Each ability subscribes in
 * Start, filters the events by type, chance or count, and then pays.
 */
#include "abilities/item/economy/PayoutAbilities.h"

#include "abilities/item/ItemResources.h"
#include "core/run/PlayData.h"

namespace Torv::App::InGame::Model {

void ItemUseTokenAbility::Start() {
    // The chance is rolled only for listed tokens, since && stops at the first failed test.
    PayOn(Context().OnUseTokenSubject.AsStream().Where(
        [this](TokenType type) { return IsListed(type) && Wins(IntValue(1)); }));
}

void ItemGetResourceAbility::Start() {
    Listen(Context().OnGetResourceSubject, [this](const ResourceUtility::ResourceData& gain) {
        if (m_type == Type::Normal)
            Execute(gain);
        else
            ExecuteSameResource(gain);
    });
}

void ItemGetResourceAbility::Execute(const ResourceUtility::ResourceData& gain) {
    if (IsListed(gain.Type) && RequireItem())
        Pay();
}

void ItemGetResourceAbility::ExecuteSameResource(const ResourceUtility::ResourceData& gain) {
    // The run-wide bonus is added at each gain, so 20 in the row and a bonus of 5 give a chance of
    // 25.
    const int chance = SaturatingAdd(IntValue(0), PlayData::Instance()->GetSameResourceRateUp);
    if (!gain.ByItem && Wins(chance) && RequireItem())
        Pay(PayoutOf(gain.Type), 1);
}

void ItemUseResourceAbility::Start() {
    Listen(Context().OnUseResourceSubject, [this](const ResourceUtility::ResourceData& use) { Execute(use); });
    if (m_type == Type::Count) {
        if (!RequireItem())
            return;
        // The counter starts full, at the units needed for one payout.
        Item().PermanentAbilityCount = IntValue(1);
        ShowCountFirst([this] { return Item().PermanentAbilityCount; });
    }
    ShowActivations(k_secondCounter);
}

void ItemUseResourceAbility::Execute(const ResourceUtility::ResourceData& use) {
    if (!IsListed(use.Type) || !RequireItem())
        return;
    if (m_type == Type::Count) {
        // Uses that do not finish the countdown pay nothing. The one that does refills it and goes
        // on to the payout.
        if (!CountDown(k_firstCounter, use.Count))
            return;
        RestartCountdown(k_firstCounter, IntValue(1));
    }
    // Three units used at once record 3 activations and pay 3 in this mode, whose row has no
    // integer. The other modes record 1 and pay IntValue(0).
    const bool isPerUnit = m_type == Type::UseResourceCount;
    AddActivations(k_secondCounter, isPerUnit ? use.Count : 1);
    Pay(AbilityData().EffectType, isPerUnit ? use.Count : IntValue(0));
}

} // namespace Torv::App::InGame::Model
