#pragma once

#include "model/ability/AbilityBase.h"

namespace Torv::App::InGame::Model {

/// The plain value ability: the row's first value, the same for every user.
class PassiveAbility : public AbilityBase {
public:
    std::vector<IAbilityOwner*> GetAbilityGeneratSource() override { return {m_owner}; }

protected:
    void SetupImpl(LandTile*, GameLogicContext&) override {}
    float GetValueImple(IAbilityUser*) override { return static_cast<float>(IntValue(0)); }
};

} // namespace Torv::App::InGame::Model
