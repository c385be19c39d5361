#pragma once

#include "model/events/ShopEvents.h"

namespace Torv::App::InGame::Data {

struct GameSetupArgs {};

/// One scheduled facility draw.
struct FacilityLotteryInfo {
    /// Seconds after the stage's start.
    float Timing = 0;
    /// How many forced-rare cards the draw adds when it opens.
    int Level = 0;
};

struct StageStartArgs {
    BigInteger TargetAmount;
    int TimeLimit = 0;
    std::vector<int> AddCharacterPositions;
    /// In time order.
    std::vector<FacilityLotteryInfo> FacilityUpgradeInfos;
};

struct StageEndArgs {
    bool IsCleared = false;
    BigInteger TargetAmount;
    /// After the target was paid; unchanged when the stage failed.
    BigInteger AfterMoney;
    std::shared_ptr<Data::ShopData> ShopData;
    /// The tokens granted at this stage end.
    int RelotteryTokenCount = 0;
    int ReplaceTokenCount = 0;
    int ShopMoneyCount = 0;
};

struct UpdateTimeArgs {
    /// Seconds left, never below 0.
    float TimeLimit = 0;
};

} // namespace Torv::App::InGame::Data
