#pragma once

#include "core/settings/AbilitySetting.h"
#include "engine/runtime/Entity.h"
#include "engine/runtime/Lifetime.h"
#include "engine/runtime/Stream.h"
#include "model/ModelFwd.h"
#include "model/ability/IAbilityOwner.h"
#include "model/ability/IAbilityUser.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Torv::App::InGame::Model {

/// A live ability, built from one master row. It gives its users a value, reacts to the run's streams, or both.
///
/// A handler may remove its own owner. The ability, its owner and its users then stay in memory until the frame's
/// end, so the handler can finish; `IsRemoved()` tells it what happened.
class AbilityBase : public Entity {
public:
    /// Runs the subclass's set-up, hands the ability to `owner`, wires its users and switches it on.
    /// `ownerTile` is null for items and development levels; `isTest` marks a placement preview.
    /// Returns null, with nothing set up, for an unknown ID or an owner that has already left the run.
    static AbilityBase* Setup(std::unique_ptr<AbilityBase> ability, const std::string& abilityId, IAbilityOwner* owner,
                              LandTile* ownerTile, GameLogicContext& context, bool isTest);

    const AbilitySetting::AbilityData& AbilityData() const { return *m_abilityData; }
    /// Null after `Remove`.
    IAbilityOwner* AbilityOwner() const { return m_owner; }
    bool IsRemoved() const { return m_owner == nullptr; }

    /// An inactive ability's value is 0; its behaviour goes on.
    bool IsActive() const { return m_isActive; }
    void SetActive(bool isActive) { m_isActive = isActive; }
    /// What the value throws comes out as an `AbilityFault` that names the innermost ability.
    float GetValue(IAbilityUser* user);

    /// Does nothing for null or a user already listed.
    void AddAbilityUser(IAbilityUser* user);
    /// Called by a user that leaves the board; the user is not called back.
    void RemoveAbilityUser(IAbilityUser* user);

    /// Ends subscriptions and tasks and detaches every user. Only owners call it; a second call does nothing.
    void Remove();

    /// The owners from which the views fly this ability's share of a reward.
    virtual std::vector<IAbilityOwner*> GetAbilityGeneratSource() { return {}; }

protected:
    /// Users are not wired yet when this runs.
    virtual void SetupImpl(LandTile* ownerTile, GameLogicContext& context) = 0;
    virtual float GetValueImple(IAbilityUser* user) = 0;
    virtual void AddAbilityUserImpl(IAbilityUser* /*user*/) {}
    virtual void RemoveAbilityUserImpl(IAbilityUser* /*user*/) {}
    /// Runs before the users are detached and while the owner is still set.
    virtual void RemoveImpl() {}

    /// The owner, or null when it is of another kind. Unlike `m_owner`, these stay set after `Remove`.
    FacilityBase* OwnerFacility() const { return m_ownerFacility; }
    ItemBase* OwnerItem() const { return m_ownerItem; }

    /// The entry of the row's `TypeValues`, parsed once at set-up. A missing or malformed one is logged and reads 0.
    int IntValue(std::size_t index) const;
    float FloatValue(std::size_t index) const;

    std::vector<IAbilityUser*> m_abilityUserList;
    IAbilityOwner* m_owner = nullptr;
    /// These two are set before `SetupImpl` and stay set after `Remove`.
    LandTile* m_ownerTile = nullptr;
    GameLogicContext* m_context = nullptr;
    bool m_isTest = false;
    SubscriptionBag m_disposables;
    /// Owns the ability's timed tasks.
    Lifetime m_commonCts;

private:
    struct ParsedValue {
        std::optional<int> asInt;
        std::optional<float> asFloat;
    };

    void WireUsers();
    void WireBoard(bool byID);
    void WireCharacters();
    void WireTiles();
    void WireTile(LandTile* tile, bool byID);
    void WireLine(LandTile* LandTile::* direction, bool byID);
    bool IsTargetID(const FacilityBase& facility) const;
    void LogBadValue(std::size_t index) const;

    const AbilitySetting::AbilityData* m_abilityData = nullptr;
    std::vector<ParsedValue> m_typeValues;
    FacilityBase* m_ownerFacility = nullptr;
    ItemBase* m_ownerItem = nullptr;
    bool m_isActive = false;
    bool m_isRemoving = false;
};

} // namespace Torv::App::InGame::Model
