#pragma once

#include <boost/describe/enum.hpp>

namespace Torv::App::InGame::Data {

/// Indexes every resource array.
enum class ResourceType { Energy, Parts, Food };
BOOST_DESCRIBE_ENUM(ResourceType, Energy, Parts, Food)

/// Indexes every token array.
enum class TokenType { FacilityRelottery, FacilityReplace, ShopMoney };
BOOST_DESCRIBE_ENUM(TokenType, FacilityRelottery, FacilityReplace, ShopMoney)

struct ResourceCountData {
    ResourceType Type{};
    int Count = 0;
};

struct TokenCountData {
    TokenType Type{};
    int Count = 0;
};

} // namespace Torv::App::InGame::Data
