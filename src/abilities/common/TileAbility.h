#pragma once

#include "abilities/common/RuleAbility.h"
#include "model/board/LandTile.h"
#include "model/rules/GameLogicUtility.h"

namespace Torv::App::InGame::Model {

/// An ability of a facility or a ground. "The facility" is the one on the owner's tile now; under a ground there may
/// be none, and then its numbers read 0 and writes to it are dropped.
class TileAbility : public RuleAbility {
protected:
    /// Game time until a newly placed facility has a view that can show its state.
    static constexpr float k_firstDisplayDelay = 0.3f;

    LandTile& Tile() const { return *m_ownerTile; }
    FacilityBase* Facility() const { return m_ownerTile->Facility(); }
    /// The facility's `AbilityTypeValue`, which other abilities raise.
    int Bonus() const;
    /// The facility's `PermanentAbilityCount`.
    int Count() const;
    void SetCount(int count) const;
    bool HoldsItem(std::string_view itemID) const;
    /// Whether a facility with one of the row's `Names` stands on the tile.
    bool HoldsListed(const LandTile& tile) const;
    /// Doubled on a resource-boost tile.
    int Boosted(int value) const;

    // Gates and payments. Their listeners may remove the owner before they return.

    bool Spend(ResourceType type, int count) const;
    void Grant(ResourceType type, int count) const;
    /// Grants one more when the facility's "Leftovers" item wins its roll.
    void GrantWithLeftovers(ResourceType type, int count) const;
    void GrantTokens(TokenType type, int count) const;
    /// Starts the countdown in `Count`, or keeps the one in progress when that is shorter.
    void ResumeCountdown(int length) const;
    /// Takes `amount` off that countdown and shows it. True once it has run out.
    bool CountDown(int amount = 1) const;
    /// The same, and once it has run out, starts it again at `length` and shows that.
    bool CountDownAndRestart(int amount, int length) const;
    /// Raises `Count`, telling the abilities and the views that follow enhancements.
    void Enhance(int step) const;
    /// Removes the facility unless a listener has already replaced it.
    void RemoveIfStanding(const FacilityBase* facility) const;

    // Displays

    void Report(UseFacilityAbilityType type, int value = 0) const;
    void ShowCountdown() const { Report(UseFacilityAbilityType::Countdown, Count()); }
    void ShowCount() const { Report(UseFacilityAbilityType::EnhanceCount, Count()); }
    /// Shows the count that a resumed or levelled-up facility brings along, if any.
    void ShowKeptCount() const;
    void AfterFirstDisplayDelay(std::function<void()> action);
    /// Writes "(+amount)" on the facility's status card.
    void ShowRaise(int amount, std::string_view unit = "") const;
    /// Keeps the status card showing how far `chance`, with the tile's luck, lies above `base`.
    void ShowChanceBonus(int base, std::function<int()> chance);

    /// Acts once per cool-down of the owning facility, and at most once per frame, until the ability is removed.
    /// The time left is kept on the facility, so a rebuilt ability carries on from it.
    void RepeatEvery(float seconds, std::function<void()> action);

private:
    static Task<> RunAfterDelay(std::function<void()> action);
    Task<> CoolDownLoop(float seconds, std::function<void()> action);
};

} // namespace Torv::App::InGame::Model
