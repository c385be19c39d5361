#pragma once

#include "abilities/common/RowShape.h"
#include "core/settings/AbilitySetting.h"

#include <string>

namespace Torv::App::InGame::Model {

enum class OwnerKind { Facility, Ground, Item, DevelopmentLevel };

/// The faults of a row's values and names, one line each, naming the row. IDs are looked up in the active master data.
std::vector<std::string> CheckRowValues(const Settings::AbilityData& row, const RowShape& shape);

/// The reasons why that kind of owner cannot hold the row's ability, in the same form.
std::vector<std::string> CheckRowOwner(const Settings::AbilityData& row, const RowShape& shape, OwnerKind owner);

} // namespace Torv::App::InGame::Model
