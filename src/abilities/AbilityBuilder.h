#pragma once

#include "abilities/common/AbilityKind.h"
#include "model/ability/IAbilityBuilder.h"

namespace Torv::App::InGame::Model {

/// The only place where abilities are made. It holds no state.
class AbilityBuilder : public IAbilityBuilder {
public:
    /// Also refuses, with an error in the log, a kind that needs a tile or a facility which the owner does not have.
    AbilityBase* CreateAbility(const std::string& id, IAbilityOwner* owner, LandTile* ownerTile,
                               GameLogicContext& context, bool isTest) override;

    /// Null for a value outside the enumeration.
    static const AbilityKind* FindKind(AbilityType type);
};

} // namespace Torv::App::InGame::Model
