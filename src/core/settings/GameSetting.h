#pragma once

#include "core/settings/SettingBase.h"

namespace Torv::App::Settings {

/// Global tuning.
struct GameSetting : SettingBase<GameSetting> {
    int LotteryFacilityCount = 3;   ///< Cards per facility draw.
    std::vector<int> RarityWeight1; ///< By stage: see `WeightAtStage`.
    std::vector<int> RarityWeight2;
    std::vector<int> RarityWeight3;
    std::vector<int> RarityWeight4;
    std::vector<int> RandomChengeRarityWeight; ///< By rarity.
    std::vector<int> SpecialLotteryRate;       ///< By number of forced-rare cards.
    std::vector<int> RandomItemRarityWeight;   ///< By rarity.
    int DefaultCharacterCount = 0;
    float BaseCharacterMoveSecond = 1.0f;
    float WorkEndMoveDelayTime = 0.1f;   ///< The step by which workers that set off together are staggered.
    int EndlessModeRewardUpValue = 1000; ///< Target increase per stage beyond a level's last.
    int BaseCharacterStatusValue = 10;
    std::vector<int> RewordStagingCoinCountList; ///< Three ascending payouts that choose the size of the coin effect.
    std::vector<int> GameSpeedList;
    /// Web addresses: the invitation to the community's chat server (opened from the title and the game-clear
    /// window) and the store's wish list. The game-clear window hides a button whose link is empty.
    std::string ChatServerInviteLink;
    std::string WishlistLink;
};
BOOST_DESCRIBE_STRUCT(GameSetting, (),
                      (LotteryFacilityCount, RarityWeight1, RarityWeight2, RarityWeight3, RarityWeight4,
                       RandomChengeRarityWeight, SpecialLotteryRate, RandomItemRarityWeight, DefaultCharacterCount,
                       BaseCharacterMoveSecond, WorkEndMoveDelayTime, EndlessModeRewardUpValue,
                       BaseCharacterStatusValue, RewordStagingCoinCountList, GameSpeedList, ChatServerInviteLink,
                       WishlistLink))

} // namespace Torv::App::Settings
