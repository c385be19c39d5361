#pragma once

#include "abilities/common/RowShape.h"
#include "core/settings/AbilitySetting.h"
#include "model/ability/AbilityBase.h"

#include <functional>
#include <memory>

namespace Torv::App::InGame::Model {

/// One line of the builder's table: the class and mode of an ability type, and what its rows must hold.
struct AbilityKind {
    Settings::AbilityType Type;
    RowShape Shape;
    std::function<std::unique_ptr<AbilityBase>()> Create;
};

/// The line that builds `Ability(modes...)` for `type`.
template <class Ability, class... Modes>
AbilityKind Kind(Settings::AbilityType type, RowShape shape, Modes... modes) {
    return {type, std::move(shape), [modes...] { return std::make_unique<Ability>(modes...); }};
}

/// The kinds of facilities, grounds and development levels.
std::vector<AbilityKind> FacilityAbilityKinds();

/// The kinds of items, with the forced-work, rare-draw and town kinds.
std::vector<AbilityKind> ItemAbilityKinds();

} // namespace Torv::App::InGame::Model
