#pragma once

#include "core/settings/SettingBase.h"

namespace Torv::App::Settings {

/// The shop's slots, prices and odds.
struct ShopSetting : SettingBase<ShopSetting> {
    int LotteryItemCount = 3;
    int LotterySpecialCount = 3;
    int LotteryGroundCount = 1;
    int RelotteryPrice = 2;             ///< The first re-draw of each shop.
    int TokenPrice = 1;                 ///< The starting price of both token slots.
    std::vector<int> ItemRarityWeight1; ///< By stage: see `WeightAtStage`.
    std::vector<int> ItemRarityWeight2;
    std::vector<int> ItemRarityWeight3;
    std::vector<int> CapsuleRarityWeight; ///< By rarity.
};
BOOST_DESCRIBE_STRUCT(ShopSetting, (),
                      (LotteryItemCount, LotterySpecialCount, LotteryGroundCount, RelotteryPrice, TokenPrice,
                       ItemRarityWeight1, ItemRarityWeight2, ItemRarityWeight3, CapsuleRarityWeight))

} // namespace Torv::App::Settings
