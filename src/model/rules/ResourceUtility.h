#pragma once

#include "model/ModelFwd.h"
#include "model/events/CountData.h"

namespace Torv::App::InGame::Model::ResourceUtility {

inline constexpr int k_ResourceCount = ResourceTypeCount;

struct ResourceData {
    ResourceType Type{};
    int Count = 0;
    bool ByItem = false;
};

/// Changes the stock, publishes when count is above 0, then counts the gain in the run record.
void GetResource(ResourceType type, int count, GameLogicContext& context, bool isItem);
/// The same for a use. The stock has no floor, so callers test it first.
void UseResource(ResourceType type, int count, GameLogicContext& context, bool isItem);
int GetResourceCount(ResourceType type);

} // namespace Torv::App::InGame::Model::ResourceUtility
