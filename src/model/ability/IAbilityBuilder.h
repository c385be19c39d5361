#pragma once

#include "model/ModelFwd.h"

#include <string>
#include <vector>

namespace Torv::App::InGame::Model {

/// How the model makes abilities without knowing their classes. Reached through `GameLogicContext::AbilityBuilder`.
class IAbilityBuilder {
public:
    virtual ~IAbilityBuilder() = default;

    /// Constructs the row's class and runs `AbilityBase::Setup`. An unknown ID or type is logged and gives null.
    virtual AbilityBase* CreateAbility(const std::string& id, IAbilityOwner* owner, LandTile* ownerTile,
                                       GameLogicContext& context, bool isTest) = 0;

    void CreateAbilities(const std::vector<std::string>& abilityIds, IAbilityOwner* owner, LandTile* ownerTile,
                         GameLogicContext& context, bool isTest) {
        for (const auto& id : abilityIds)
            CreateAbility(id, owner, ownerTile, context, isTest);
    }
};

} // namespace Torv::App::InGame::Model
