#pragma once

#include <string>
#include <vector>

namespace Torv::App::InGame::Model {

/// Every fault of the active master data's abilities, one line each, naming the row: values and names that the row's
/// kind cannot read, and owners that list an unknown ability or one that they cannot hold.
std::vector<std::string> CheckAbilities();

} // namespace Torv::App::InGame::Model
