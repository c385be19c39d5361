#pragma once

#include "core/settings/SettingBase.h"

namespace Torv::App::Settings {

/// The stage lists of the levels. Each list numbers its stages from 0 without gaps.
struct StageSetting : SettingBase<StageSetting> {
    struct StageData {
        int Level = 0; ///< The list that the row belongs to.
        int Stage = 0;
        int TargetAmount = 0;
        int TimeLimit = 0;            ///< Seconds.
        int FacilityUpgradeCount = 0; ///< Scheduled facility draws.
        int GetRelotteryTokenCount = 0;
        int GetReplaceTokenCount = 0;
        int GetShopMoneyCount = 0;
        std::vector<int> AddCharacterPositions; ///< The start position of each worker that joins.
        int NextRareFacilityCount = 0;          ///< Forced-rare cards of the first draw.
    };

    std::vector<StageData> StageDataList;

    void SetData(std::vector<StageData> rows) { StageDataList = std::move(rows); }
    const StageData* GetStageData(int level, int stage) const {
        return FindRow(StageDataList, [&](const auto& row) { return row.Level == level && row.Stage == stage; });
    }
    int StageCount(int level) const {
        return static_cast<int>(std::ranges::count(StageDataList, level, &StageData::Level));
    }
};

} // namespace Torv::App::Settings
