/*
 * Keeps the abilities an owner has registered and takes them out again. Both removals follow one
 * order: the ability leaves the list, is torn down by `Remove`, and is then given to `Retire`, so
 * code that runs during the teardown no longer finds it here.
 */
#include "model/ability/AbilityOwnerBase.h"

#include "model/Retire.h"

#include <algorithm>

namespace Torv::App::InGame::Model {
namespace {

const std::string& RowID(const std::unique_ptr<AbilityBase>& ability) {
    return ability->AbilityData().ID;
}

} // namespace

void AbilityOwnerBase::RegisterAbility(std::unique_ptr<AbilityBase> ability) {
    m_selfAbilities.push_back(std::move(ability));
}

void AbilityOwnerBase::RemoveAbilityAll() {
    // An ability's teardown may come back here, so no position in the list is kept across it.
    while (!m_selfAbilities.empty()) {
        auto ability = std::move(m_selfAbilities.front());
        m_selfAbilities.erase(m_selfAbilities.begin());
        ability->Remove();
        Retire(std::move(ability));
    }
}

void AbilityOwnerBase::RemoveAbility(std::string_view abilityID) {
    const auto found = std::ranges::find(m_selfAbilities, abilityID, RowID);
    if (found == m_selfAbilities.end())
        return;
    auto ability = std::move(*found);
    m_selfAbilities.erase(found);
    ability->Remove();
    Retire(std::move(ability));
}

bool AbilityOwnerBase::ContainsAbility(std::string_view abilityID) const {
    return std::ranges::find(m_selfAbilities, abilityID, RowID) != m_selfAbilities.end();
}

// Walks the list itself, so `SetActive` must not register or remove abilities of this owner:
// either could invalidate the loop.
void AbilityOwnerBase::SetAbilityActiveAll(bool isActive) {
    for (const auto& ability : m_selfAbilities)
        ability->SetActive(isActive);
}

} // namespace Torv::App::InGame::Model
