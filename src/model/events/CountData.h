/*
 * Pairs a resource or token type with a count, zero by default.
 */
#pragma once

#include "core/run/ResourceType.h"

namespace Torv::App::InGame::Data {

struct ResourceCountData {
    ResourceType Type{};
    int Count = 0;
};

struct TokenCountData {
    TokenType Type{};
    int Count = 0;
};

} // namespace Torv::App::InGame::Data
