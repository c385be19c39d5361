#pragma once

#include "model/ModelFwd.h"
#include "model/events/ShopEvents.h"

namespace Torv::App::InGame::Model::GameLogicUtility {

/// A new shop; shopData is the previous one or null. Held slots and the token prices carry over, and on a re-draw so
/// do sold-out specials and grounds. Slots that cannot be filled are left out. The caller sets RelotteryPrice.
std::shared_ptr<ShopData> ShopLottery(GameLogicContext& context, const ShopData* shopData, bool isRelottery,
                                      const std::vector<std::string>& ignoreItemIDs = {},
                                      const std::vector<std::string>& ignoreSpecialIDs = {},
                                      const std::vector<std::string>& ignoreGroundIDs = {});

/// An item that the manager does not hold yet, or the fallback item. The weights are indexed by rarity.
std::string ItemLottery(const ItemManager& itemManager, const std::vector<int>& itemRarityWeight);

} // namespace Torv::App::InGame::Model::GameLogicUtility
