#pragma once

#include "abilities/common/RuleAbility.h"
#include "model/board/LandTile.h"
#include "model/items/ItemBase.h"

namespace Torv::App::InGame::Model {

/// What the abilities of items share: the owner test, payouts, the reports to the item bar, status lines and
/// countdowns. Everything that reports needs an item as owner, so a handler calls `RequireItem` first.
class ItemAbilityBase : public RuleAbility {
protected:
    /// One of the two counters that an item keeps for its abilities.
    using Counter = int ItemBase::*;
    static constexpr Counter k_firstCounter = &ItemBase::PermanentAbilityCount;
    static constexpr Counter k_secondCounter = &ItemBase::PermanentAbilityCount2;

    /// False, after an error in the log, when the master data gave this ability to anything but an item.
    bool RequireItem() const;
    ItemBase& Item() const { return *OwnerItem(); }

    /// Listens to the payouts of every tile.
    void ListenToCompletions(const std::function<void(LandTile&, const LandTile::WorkData&)>& listener);

    /// Pays and tells the item bar. Payouts that keep triggering one another are cut off.
    void Pay(AbilityEffectType effect, int amount);
    /// Pays the row's first value as the row's effect.
    void Pay() { Pay(AbilityData().EffectType, IntValue(0)); }
    /// Takes the item from the player, with all its abilities.
    void ConsumeItem();

    void ReportActivation();
    void ReportCountdown(int count);
    /// Reports what `read` gives one second from now, paused or not, when the item's icon has appeared.
    void ShowCountFirst(std::function<int()> read);

    /// Lowers a counter and reports it; true when it has run out.
    bool CountDown(Counter counter, int amount);
    /// Sets a counter and reports it. What a countdown overshot is lost.
    void RestartCountdown(Counter counter, int start);

    /// Writes the counter into the status line as the number of activations.
    void ShowActivations(Counter counter);
    void AddActivations(Counter counter, int count = 1);
    void ShowCurrentValue(const std::string& value);

    using RuleAbility::IsListed;
    bool IsListed(ResourceType type) const;
    bool IsListed(TokenType type) const;
    /// False for an empty tile: an earlier listener may have removed the facility that completed.
    bool HoldsListedFacility(const LandTile& tile) const;

    /// One draw of the ability generator. Tile luck plays no part.
    static bool Wins(int percent);
    /// Truncates; 0 for a divisor of 0.
    static int Divide(int dividend, int divisor);
    /// The percentage after `steps` rises of the row's first value; 0, which changes nothing, before the first.
    float PercentAfter(int steps) const;

private:
    Task<> ShowCountFirstTask(std::function<int()> read);
};

/// An item that pays each time something happens, and shows how often it has.
class ItemCountedPayoutAbility : public ItemAbilityBase {
protected:
    template <class Source>
    void PayOn(const Source& source) {
        Listen(source, [this] { Execute(); });
        ShowActivations(k_firstCounter);
    }

private:
    void Execute();
};

} // namespace Torv::App::InGame::Model
