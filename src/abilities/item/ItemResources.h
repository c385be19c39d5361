#pragma once

#include "abilities/common/RandomResource.h"
#include "core/settings/AbilitySetting.h"

namespace Torv::App::InGame::Model {

/// The item payout that gives this resource.
inline AbilityEffectType PayoutOf(ResourceType type) {
    constexpr std::array k_payouts{AbilityEffectType::Item_EnergyResource, AbilityEffectType::Item_PartsResource,
                                   AbilityEffectType::Item_FoodResource};
    return k_payouts.at(ToIndex(type));
}

} // namespace Torv::App::InGame::Model
