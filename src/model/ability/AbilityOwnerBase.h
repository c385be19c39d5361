#pragma once

#include "model/ability/AbilityBase.h"
#include "model/ability/IAbilityOwner.h"

#include <string_view>
#include <vector>

namespace Torv::App::InGame::Model {

/// The own-ability list that every kind of owner keeps. A removed ability is freed at the frame's end, so it may be
/// removed from inside its own handler.
class AbilityOwnerBase : public IAbilityOwner {
public:
    void RegisterAbility(std::unique_ptr<AbilityBase> ability) override;
    void RemoveAbilityAll() override;

    /// Removes the first own ability with that row ID, if there is one.
    void RemoveAbility(std::string_view abilityID);
    bool ContainsAbility(std::string_view abilityID) const;
    void SetAbilityActiveAll(bool isActive);

private:
    std::vector<std::unique_ptr<AbilityBase>> m_selfAbilities;
};

} // namespace Torv::App::InGame::Model
