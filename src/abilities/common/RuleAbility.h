#pragma once

#include "model/GameLogicContext.h"
#include "model/ability/AbilityBase.h"

#include <functional>

namespace Torv::App::InGame::Model {

/// The base of the ability classes: typed access to the row, and changes that end with the ability.
/// `Start` never runs in a placement preview, so a class that acts only from there cannot change the run in one.
class RuleAbility : public AbilityBase {
protected:
    virtual void Start() {}
    float GetValueImple(IAbilityUser*) override { return 0; }

    GameLogicContext& Context() const { return *m_context; }

    /// The row's `TypeTargetValues`.
    const std::vector<std::string>& Names() const { return AbilityData().TypeTargetValues; }
    bool IsListed(std::string_view name) const;
    /// One entry of `Names`. These throw for a row that the content check rejects.
    const std::string& NameValue(std::size_t index) const;
    ResourceType ResourceValue(std::size_t index) const;
    TokenType TokenValue(std::size_t index) const;

    /// Subscribes until the ability is removed.
    template <class Source, class Listener>
    void Listen(const Source& source, Listener listener) {
        source.Subscribe(std::move(listener)).AddTo(m_disposables);
    }
    /// Runs at the ability's removal, after its subscriptions and tasks have ended.
    void OnRemove(std::function<void()> undo) { m_undo.push_back(std::move(undo)); }
    /// Adds to a parameter until the ability is removed. The parameter must outlive the ability.
    void HoldRaise(int& parameter, int amount);

    /// One draw in [0, bound) on the ability generator, without any tile's luck.
    static int Roll(int bound);
    /// For `GetAbilityGeneratSource`: the owner, while the ability has an effect.
    std::vector<IAbilityOwner*> OwnerIf(bool hasEffect) const;

    void SetupImpl(LandTile* ownerTile, GameLogicContext& context) override;
    void RemoveImpl() override;

private:
    std::vector<std::function<void()>> m_undo;
};

} // namespace Torv::App::InGame::Model
