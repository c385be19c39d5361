/*
 * Gives abilities typed reads of their row and keeps the steps that undo their changes. SetupImpl
 * calls Start unless this is a test, HoldRaise and OnRemove add to m_undo, and RemoveImpl runs
 * what has gathered there.
 */
#include "abilities/common/RuleAbility.h"

#include "model/rules/RandomManager.h"

#include <stdexcept>

namespace Torv::App::InGame::Model {

namespace {

template <class E>
E ParseName(const std::string& name, const std::string& rowID) {
    if (const auto value = ParseEnum<E>(name))
        return *value;
    throw std::invalid_argument(fmt::format("Ability {}: unknown name \"{}\"", rowID, name));
}

} // namespace

bool RuleAbility::IsListed(std::string_view name) const {
    return std::ranges::find(Names(), name) != Names().end();
}

const std::string& RuleAbility::NameValue(std::size_t index) const {
    if (index >= Names().size())
        throw std::out_of_range(fmt::format("Ability {}: TypeTargetValues[{}] is missing", AbilityData().ID, index));
    return Names()[index];
}

ResourceType RuleAbility::ResourceValue(std::size_t index) const {
    return ParseName<ResourceType>(NameValue(index), AbilityData().ID);
}

TokenType RuleAbility::TokenValue(std::size_t index) const {
    return ParseName<TokenType>(NameValue(index), AbilityData().ID);
}

void RuleAbility::HoldRaise(int& parameter, int amount) {
    parameter = SaturatingAdd(parameter, amount);
    // Subtracts the amount instead of restoring the old value, so other raises survive: 5 raised
    // by 2 and by 3 is 10, and ending the first leaves 8.
    OnRemove([&parameter, amount] { parameter = SaturatingSubtract(parameter, amount); });
}

int RuleAbility::Roll(int bound) {
    return RandomManager::Instance().NextInt_AbilityRandom(0, std::max(0, bound));
}

std::vector<IAbilityOwner*> RuleAbility::OwnerIf(bool hasEffect) const {
    if (hasEffect && m_owner)
        return {m_owner};
    return {};
}

void RuleAbility::SetupImpl(LandTile*, GameLogicContext&) {
    if (!m_isTest)
        Start();
}

void RuleAbility::RemoveImpl() {
    // The list is emptied before the steps run, so none can run twice.
    for (const auto& undo : std::exchange(m_undo, {}))
        undo();
}

} // namespace Torv::App::InGame::Model
