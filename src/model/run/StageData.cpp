/*
 * Finds the master data row and the target amount for a stage number. Both target functions read
 * through StageRow, which holds stages past the end at the last row.
 */
#include "model/run/StageData.h"

#include "core/run/PlayData.h"
#include "core/settings/GameSetting.h"
#include "model/rules/Pools.h"

#include <stdexcept>

namespace Torv::App::InGame::Model {

int LastStageIndex() {
    return StageSetting::Instance()->StageCount(Pools::CurrentLevel().StageIndex) - 1;
}

const StageSetting::StageData& StageRow(int stage) {
    const auto& level = Pools::CurrentLevel();
    if (const auto* row = StageSetting::Instance()->GetStageData(level.StageIndex, std::min(stage, LastStageIndex())))
        return *row;
    throw std::runtime_error(fmt::format("The master data has no stage {} for the level {}", stage, level.ID));
}

BigInteger RegularTarget(int stage) {
    // Zero up to the last stage. With a last index of 9, stage 12 gives 3, so the last row's
    // target rises by three steps.
    const int endlessStages = std::max(0, stage - LastStageIndex());
    return BigInteger(StageRow(stage).TargetAmount) +
           SaturatingMultiply(endlessStages, GameSetting::Instance()->EndlessModeRewardUpValue);
}

BigInteger ChallengeTarget(int stage) {
    constexpr int k_lastPlainStage = 9;
    BigInteger target = StageRow(std::min(stage, k_lastPlainStage)).TargetAmount;
    // Stage 11 yields row 9 times row 10 times row 11. Past the level's end StageRow repeats the
    // last row, so its amount multiplies in again for each further stage.
    for (int i = k_lastPlainStage + 1; i <= stage; ++i)
        target *= StageRow(i).TargetAmount;
    return target;
}

} // namespace Torv::App::InGame::Model
