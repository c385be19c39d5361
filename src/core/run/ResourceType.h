#pragma once

#include "core/common/EnumNames.h"

namespace Torv::App::InGame::Data {

/// Index into every resource array, through `Core::ToIndex`.
BOOST_DEFINE_ENUM_CLASS(ResourceType, Energy, Parts, Food)
inline constexpr int ResourceTypeCount = 3;

/// Index into every token array, through `Core::ToIndex`.
BOOST_DEFINE_ENUM_CLASS(TokenType, FacilityRelottery, FacilityReplace, ShopMoney)
inline constexpr int TokenTypeCount = 3;

using ResourceCounts = std::array<int, ResourceTypeCount>;
using TokenCounts = std::array<int, TokenTypeCount>;

} // namespace Torv::App::InGame::Data
