#pragma once

#include "abilities/item/ItemAbilityBase.h"

namespace Torv::App::InGame::Model {

/// A value that depends on the mix of facilities on the board.
class ItemFacilityCountRewardUpAbility : public ItemAbilityBase {
public:
    enum class Type {
        /// Enough facilities are at their maximum level.
        Levelup,
        /// The most numerous kind gets the percentage once per member, compounded.
        Same,
        /// No two facilities are of one kind.
        Diff,
        /// Some are.
        NotDiff,
    };

    explicit ItemFacilityCountRewardUpAbility(Type type) : m_type(type) {}

private:
    void Start() override;
    float GetValueImple(IAbilityUser* user) override;
    void UpdateStatus();
    float SameKindValue(IAbilityUser* user) const;

    Type m_type;
};

/// A value for the facilities in the four corners.
class ItemCornerRewardUpAbility : public ItemAbilityBase {
    float GetValueImple(IAbilityUser* user) override;
};

/// A percentage that rises a step for every so many events, or tokens held. The item's first counter holds the steps
/// reached, its second the countdown to the next.
class ItemEveryCountRewardUpAbility : public ItemAbilityBase {
public:
    enum class Type { Token, RemoveFacility, UseCapsule, FacilitySkip, UseResource };

    explicit ItemEveryCountRewardUpAbility(Type type) : m_type(type) {}

private:
    void Start() override;
    float GetValueImple(IAbilityUser* user) override;
    void WatchTokens();
    template <class Source>
    void CountEvents(const Source& source);
    void CountResourceUses();
    void UpdateToken();
    int TokenSteps() const;
    void AddCount();
    void UpdateStatusText();

    Type m_type;
};

} // namespace Torv::App::InGame::Model
