/*
 * Resolves the current run's level and its stage rows from the master data. The level lookup
 * throws when it finds nothing, while the list of played stages comes back empty.
 */
#include "core/run/RunLevel.h"

#include "core/run/PlayData.h"
#include "core/save/UserData.h"

#include <stdexcept>

namespace Torv::App::InGame::Data {

const Settings::LevelData& RunLevel() {
    const std::string& id = PlayData::Instance()->GameLevelID;
    if (const auto* level = Settings::LevelSetting::Instance()->GetLevelData(id))
        return *level;
    throw std::runtime_error(fmt::format("レベル{}が見つかりませんでした", id));
}

int RunLevelStageCount() {
    return Settings::StageSetting::Instance()->StageCount(RunLevel().StageIndex);
}

std::vector<const Settings::StageSetting::StageData*> PlayedStageRows() {
    std::vector<const Settings::StageSetting::StageData*> rows;
    const auto* playData = PlayData::TryInstance();
    const auto* userData = UserData::TryInstance();
    if (!playData || !playData->IsContinue || !userData || !userData->InterruptionData)
        return rows;
    const auto* level = Settings::LevelSetting::Instance()->GetLevelData(playData->GameLevelID);
    const auto* stages = Settings::StageSetting::Instance();
    if (!level || !stages)
        return rows;
    const int stageCount = stages->StageCount(level->StageIndex);
    const int currentRound = userData->InterruptionData->currentRound;
    // The last row is left out however far the run went: with 5 rows, round 2 gives stages 0 and
    // 1, and round 7 gives 0 to 3. With no rows the bound is -1 and the loop never starts.
    for (int stage = 0; stage < stageCount - 1 && stage < currentRound; ++stage)
        if (const auto* row = stages->GetStageData(level->StageIndex, stage))
            rows.push_back(row);
    return rows;
}

} // namespace Torv::App::InGame::Data
