#pragma once

#include "model/ability/AbilityBase.h"

#include <algorithm>
#include <limits>
#include <ranges>
#include <vector>

/// Queries over a list of abilities. The searches are lazy views in list order, because workers and facilities run
/// them every frame; the list must not change while one is walked.
namespace Torv::App::InGame::Model::AbilityExtensions {

inline auto SearchType(const std::vector<AbilityBase*>& abilities, AbilityEffectType effect) {
    return std::views::filter(abilities, [effect](AbilityBase* a) { return a->AbilityData().EffectType == effect; });
}

inline auto SearchType(const std::vector<AbilityBase*>& abilities, AbilityType type) {
    return std::views::filter(abilities, [type](AbilityBase* a) { return a->AbilityData().Type == type; });
}

inline auto SearchType(const std::vector<AbilityBase*>& abilities, AbilityTargetType target) {
    return std::views::filter(abilities, [target](AbilityBase* a) { return a->AbilityData().TargetType == target; });
}

float TotalValue(std::ranges::range auto&& abilities, IAbilityUser* user) {
    float total = 0.0f;
    for (AbilityBase* ability : abilities)
        total += ability->GetValue(user);
    return total;
}

/// What is left after taking each value off in percent, one after another: 20 and 50 leave 0.4.
float TotalValue_Mul(std::ranges::range auto&& abilities, IAbilityUser* user) {
    float product = 1.0f;
    for (AbilityBase* ability : abilities)
        product *= 1.0f + ability->GetValue(user) * -0.01f;
    return product;
}

/// The lowest float for an empty list.
float MaxValue(std::ranges::range auto&& abilities, IAbilityUser* user) {
    float greatest = std::numeric_limits<float>::lowest();
    for (AbilityBase* ability : abilities)
        greatest = std::max(greatest, ability->GetValue(user));
    return greatest;
}

} // namespace Torv::App::InGame::Model::AbilityExtensions
