/*
 * Looks up the master data that the draws start from: the rows of the run's town and level, the
 * facilities that neither of them excludes, and the weights of the current stage. The state of the
 * run is read at each call, so PlayData must hold the right town and stage before a draw begins.
 */
#include "model/rules/Pools.h"

#include "core/run/PlayData.h"
#include "core/run/RunLevel.h"

#include <stdexcept>

namespace Torv::App::InGame::Model::Pools {

const TownSetting::TownData& CurrentTown() {
    const std::string& id = PlayData::Instance()->TownID;
    if (const auto* town = TownSetting::Instance()->GetTownData(id))
        return *town;
    throw std::runtime_error("The master data has no town " + id);
}

const LevelSetting::LevelData& CurrentLevel() {
    return RunLevel();
}

int StageWeight(const std::vector<int>& weightsByStage) {
    return WeightAtStage(weightsByStage, PlayData::Instance()->StageLevel);
}

FacilityPool EligibleFacilities() {
    const auto& town = CurrentTown();
    const auto& level = CurrentLevel();
    // A row drops out as soon as one of the two lists names it. Only pointers are collected, so
    // the settings keep ownership of the rows.
    return FindRows(FacilitySetting::Instance()->FacilityDataList, [&](const auto& row) {
        return !Contains(town.IgnoreFacilityList, row.ID) && !Contains(level.IgnoreFacilityList, row.ID);
    });
}

const FacilitySetting::FacilityData* DrawByWeight(const FacilityPool& pool, XorShiftRandom& random) {
    return RandomExtensions::WeightedRandom(pool, [](const auto* row) { return row->Weight; }, random);
}

} // namespace Torv::App::InGame::Model::Pools
