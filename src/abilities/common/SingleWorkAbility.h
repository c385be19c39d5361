#pragma once

#include "abilities/common/TileAbility.h"

namespace Torv::App::InGame::Model {

/// An ability that may raise one payout. It tries at the tile's pre-work-end, one frame before the reward is computed,
/// and its value holds until that work's end.
class SingleWorkAbility : public TileAbility {
public:
    std::vector<IAbilityOwner*> GetAbilityGeneratSource() override { return OwnerIf(m_isRaised); }

protected:
    /// Whether the coming payout is raised.
    virtual bool TryRaise() = 0;
    virtual int RaisedValue() const { return IntValue(0); }
    virtual void OnRaiseEnd() {}

    bool IsRaised() const { return m_isRaised; }
    float GetValueImple(IAbilityUser*) override { return m_isRaised ? static_cast<float>(RaisedValue()) : 0; }

    void Start() override {
        Listen(Tile().OnPreWorkEnd(), [this] { m_isRaised = TryRaise(); });
        Listen(Tile().OnWorkEnd(), [this] {
            if (std::exchange(m_isRaised, false))
                OnRaiseEnd();
        });
    }

private:
    bool m_isRaised = false;
};

} // namespace Torv::App::InGame::Model
