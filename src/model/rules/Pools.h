#pragma once

#include "core/common/IEnumerableExtensions.h"
#include "core/common/RandomExtensions.h"
#include "core/settings/FacilitySetting.h"
#include "core/settings/LevelSetting.h"
#include "core/settings/TownSetting.h"
#include "model/ModelFwd.h"

#include <algorithm>
#include <string>
#include <vector>

// What the draws share. A pool is a list of pointers to master-data rows, in table order.
namespace Torv::App::InGame::Model::Pools {

using FacilityPool = std::vector<const FacilitySetting::FacilityData*>;

/// The rows of the run's town and level. Both throw when the master data lacks the row.
const TownSetting::TownData& CurrentTown();
const LevelSetting::LevelData& CurrentLevel();

/// The current stage's entry.
int StageWeight(const std::vector<int>& weightsByStage);

/// The facilities that neither the town nor the level excludes.
FacilityPool EligibleFacilities();

/// By the rows' own weights; null for an empty pool.
const FacilitySetting::FacilityData* DrawByWeight(const FacilityPool& pool, XorShiftRandom& random);

template <class T, class Test>
std::vector<T> Filter(std::vector<T> list, Test test) {
    std::erase_if(list, [&](const T& entry) { return !test(entry); });
    return list;
}

template <class Row>
std::vector<const Row*> OfRarity(const std::vector<const Row*>& pool, int rarity) {
    return Filter(pool, [rarity](const Row* row) { return row->Rarity == rarity; });
}

} // namespace Torv::App::InGame::Model::Pools
