/*
 * Carries out what item abilities have in common: paying an effect, keeping counters on the item
 * and reporting both through one subject. Counters live on the item and are reached through member
 * pointers, so the same helpers serve either one. Payouts from all items share one chain counter,
 * which ends loops of items answering each other.
 */
#include "abilities/item/ItemAbilityBase.h"

#include "core/run/PlayData.h"
#include "core/text/TextTable.h"
#include "engine/runtime/Palette.h"
#include "model/ability/AbilityUtility.h"
#include "model/items/ItemManager.h"

namespace Torv::App::InGame::Model {

namespace {

/// An item may answer the gain that it, or another item, has just paid. No sound combination comes near this length.
constexpr int k_maxPayoutChain = 100;
// Number of Pay calls now on the stack; 0 means that the next one starts a new chain.
int g_payoutDepth = 0;
// Counts all payouts since the outermost Pay began, not the nesting: one payout whose listeners
// trigger three others gives 4.
int g_payoutChainLength = 0;

constexpr float k_firstCountDelay = 1.0f;

std::string StatusLine(const std::string& labelKey, std::string_view separator, const std::string& value) {
    return fmt::format("<color=#{}>({}{}{})</color>", Palette::ToHex(PaletteEntry::Blue),
                       TextTable::GetUIText(labelKey), separator, value);
}

} // namespace

bool ItemAbilityBase::RequireItem() const {
    if (!OwnerItem())
        Log::Error("アイテム専用のアビリティがアイテム以外につけられています");
    return OwnerItem() != nullptr;
}

void ItemAbilityBase::ListenToCompletions(const std::function<void(LandTile&, const LandTile::WorkData&)>& listener) {
    for (LandTile* tile : Context().Tiles)
        Listen(tile->OnWorkCompleted(), [tile, listener](const LandTile::WorkData& data) { listener(*tile, data); });
}

void ItemAbilityBase::Pay(AbilityEffectType effect, int amount) {
    g_payoutChainLength = g_payoutDepth == 0 ? 1 : g_payoutChainLength + 1;
    // The 100th payout of a chain still goes through and the 101st is dropped, without effect or
    // report. Leaving before the depth is raised keeps the depth balanced.
    if (g_payoutChainLength > k_maxPayoutChain)
        return;
    ++g_payoutDepth;
    // Lowers the depth on every way out, exceptions included; otherwise later payouts would all
    // count as one endless chain.
    const ScopeGuard leave([] { --g_payoutDepth; });

    AbilityUtility::ExcuteItemAbility(effect, amount, Context());
    // Sent after the effect has run, so the money it carries is read after the payout.
    Context().OnUseItemAbilitySubject.OnNext(
        UseItemAbilityArgs(Item().Index(), Item().ID(), effect, amount, PlayData::Instance()->Money));
}

void ItemAbilityBase::ConsumeItem() {
    if (Context().ItemManager)
        Context().ItemManager->RemoveItem(OwnerItem());
}

void ItemAbilityBase::ReportActivation() {
    Context().OnUseItemAbilitySubject.OnNext(UseItemAbilityArgs(Item().Index(), Item().ID()));
}

void ItemAbilityBase::ReportCountdown(int count) {
    Context().OnUseItemAbilitySubject.OnNext(
        UseItemAbilityArgs(Item().Index(), Item().ID(), UseItemAbilityType::CountDown, count));
}

void ItemAbilityBase::ShowCountFirst(std::function<int()> read) {
    m_commonCts.Spawn(ShowCountFirstTask(std::move(read)));
}

Task<> ItemAbilityBase::ShowCountFirstTask(std::function<int()> read) {
    co_await DelayUnscaled(k_firstCountDelay);
    // Reads only after the wait, so changes made in the meantime are shown.
    ReportCountdown(read());
}

bool ItemAbilityBase::CountDown(Counter counter, int amount) {
    // The counter may go below zero and is stored and reported that way: 2 less 5 gives -3 and
    // returns true. It stays there until RestartCountdown is called.
    const int left = SaturatingSubtract(Item().*counter, amount);
    Item().*counter = left;
    ReportCountdown(left);
    return left <= 0;
}

void ItemAbilityBase::RestartCountdown(Counter counter, int start) {
    Item().*counter = start;
    ReportCountdown(start);
}

void ItemAbilityBase::ShowActivations(Counter counter) {
    if (RequireItem())
        Item().StatusCommonText = StatusLine("ActivationCount", " : ", std::to_string(Item().*counter));
}

void ItemAbilityBase::AddActivations(Counter counter, int count) {
    // Touches the item before ShowActivations tests for one, so callers must have passed
    // RequireItem.
    Item().*counter = SaturatingAdd(Item().*counter, count);
    ShowActivations(counter);
}

void ItemAbilityBase::ShowCurrentValue(const std::string& value) {
    // Shares its text field with ShowActivations, so whichever is called last is what the item
    // shows.
    Item().StatusCommonText = StatusLine("CurrentValue", ":", value);
}

bool ItemAbilityBase::IsListed(ResourceType type) const {
    return IsListed(EnumName(type));
}

bool ItemAbilityBase::IsListed(TokenType type) const {
    return IsListed(EnumName(type));
}

bool ItemAbilityBase::HoldsListedFacility(const LandTile& tile) const {
    return tile.Facility() && IsListed(tile.Facility()->ID());
}

bool ItemAbilityBase::Wins(int percent) {
    // The roll runs from 0 to 99, so 30 wins on 0 to 29, 0 never wins and 100 always does.
    return Roll(100) < percent;
}

int ItemAbilityBase::Divide(int dividend, int divisor) {
    // Widened to 64 bits because the lowest int divided by -1 does not fit an int; Saturate then
    // clamps it.
    return divisor == 0 ? 0 : Saturate(std::int64_t{dividend} / divisor);
}

float ItemAbilityBase::PercentAfter(int steps) const {
    // Three steps with a first value of 10 give 3 * 10 + 100 = 130.
    return steps == 0 ? 0.0f : static_cast<float>(SaturatingAdd(SaturatingMultiply(steps, IntValue(0)), 100));
}

void ItemCountedPayoutAbility::Execute() {
    if (!RequireItem())
        return;
    Pay();
    // Counts the activation even when Pay dropped the payout for exceeding the chain limit.
    AddActivations(k_firstCounter);
}

} // namespace Torv::App::InGame::Model
