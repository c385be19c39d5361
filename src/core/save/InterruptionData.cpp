/*
 * Fills a suspend snapshot from the run state, and tells whether a snapshot fits the loaded master
 * data. Each check reads one part of the snapshot and returns its first problem as text, or
 * nothing. FindProblem runs them in turn and stops at the first text. No check repairs or changes
 * anything, so a snapshot is accepted or refused as a whole.
 */
#include "core/save/InterruptionData.h"

#include "core/run/PlayData.h"
#include "core/settings/MasterData.h"

#include <set>

namespace Torv::App {
namespace {

using namespace Settings;
using Problem = std::optional<std::string>;

/// Far beyond any run that a player can last; set-up loops over the rounds played.
constexpr int k_maxRound = 9999;
constexpr int k_maxExtraDraws = 9999;

Problem CheckOnBoard(int x, int y) {
    if (!TileSetting::Instance()->IsOnBoard(x, y))
        return fmt::format("the cell ({}, {}) is off the board", x, y);
    return std::nullopt;
}

// Takes entries of either kind that have posX and posY. Facilities and grounds go through separate
// calls, so a facility may share a cell with a ground, but two entries of one list may not share a
// cell.
template <class Entry>
Problem CheckCells(const std::vector<Entry>& entries) {
    std::set<Vec2Int> taken;
    for (const Entry& entry : entries) {
        if (auto problem = CheckOnBoard(entry.posX, entry.posY))
            return problem;
        if (!taken.insert({entry.posX, entry.posY}).second)
            return fmt::format("the cell ({}, {}) is used twice", entry.posX, entry.posY);
    }
    return std::nullopt;
}

Problem CheckRun(const InterruptionData& run) {
    // A snapshot without this count passes as 0.
    if (const int draws = run.AddFacilityUpgradeCount.value_or(0); draws < 0 || draws > k_maxExtraDraws)
        return fmt::format("{} extra draws are out of range", draws);
    if (!TownSetting::Instance()->GetTownData(run.townID))
        return fmt::format("there is no town \"{}\"", run.townID);
    const auto* level = LevelSetting::Instance()->GetLevelData(run.levelID);
    // The level has to be found first, because its StageIndex selects the stages to count. A level
    // with no stages is refused too.
    if (!level || StageSetting::Instance()->StageCount(level->StageIndex) == 0)
        return fmt::format("there is no level \"{}\" with stages", run.levelID);
    if (run.currentRound < 0 || run.currentRound > k_maxRound)
        return fmt::format("the round {} is out of range", run.currentRound);
    // The snapshot keeps these counts in vectors of any length while the run state has fixed
    // arrays, so each must hold exactly 3 entries.
    if (std::ssize(run.resourceCount) != InGame::Data::ResourceTypeCount ||
        std::ssize(run.tokenCount) != InGame::Data::TokenTypeCount)
        return "the resource or token counts are incomplete";
    return std::nullopt;
}

Problem CheckFacilities(const InterruptionData& run) {
    for (const auto& facility : run.facilityList) {
        if (!FacilitySetting::Instance()->FindFacilityData(facility.facilityID) ||
            !FacilityLevelSetting::Instance()->FindFacilityLevelData(facility.facilityID, facility.level))
            return fmt::format("there is no facility \"{}\" of level {}", facility.facilityID, facility.level);
    }
    // An absent list passes like an empty one. Cards have no cell, so only their IDs are checked.
    for (const auto& card : run.choiceFacilityList.value_or(std::vector<ChoiceFacilityInterruptionData>())) {
        if (!FacilitySetting::Instance()->FindFacilityData(card.facilityID))
            return fmt::format("there is no facility \"{}\" to deal", card.facilityID);
    }
    return CheckCells(run.facilityList);
}

Problem CheckGrounds(const InterruptionData& run) {
    for (const auto& ground : run.groundList) {
        if (!GroundSetting::Instance()->FindGroundData(ground.groundID))
            return fmt::format("there is no ground \"{}\"", ground.groundID);
    }
    return CheckCells(run.groundList);
}

Problem CheckItems(const InterruptionData& run) {
    for (const auto& item : run.itemList) {
        if (!ItemSetting::Instance()->FindItemData(item.itemID))
            return fmt::format("there is no item \"{}\"", item.itemID);
        // Cells may repeat here, and whether a facility stands on them is not tested.
        for (const auto& applied : item.ApplyFacilityList) {
            if (auto problem = CheckOnBoard(applied.posX, applied.posY))
                return problem;
        }
    }
    return std::nullopt;
}

/// The result and records windows look these IDs up.
Problem CheckRecords(const InterruptionData& run) {
    for (const auto& itemID : run.playRecordData.itemList) {
        if (!ItemSetting::Instance()->FindItemData(itemID))
            return fmt::format("there is no item \"{}\"", itemID);
    }
    // The views point into strings that the snapshot owns, so no ID is copied; the snapshot must
    // stay unchanged while they are in use.
    std::vector<std::string_view> facilityIDs{run.playRecordData.mvpFacilityID};
    for (const auto& stage : run.stageRecordData) {
        for (const auto& record : stage->faciityRecordList)
            facilityIDs.push_back(record->id);
    }
    for (const auto id : facilityIDs) {
        // An empty ID passes, since mvpFacilityID starts out empty.
        if (!id.empty() && !FacilitySetting::Instance()->FindFacilityData(id))
            return fmt::format("there is no facility \"{}\"", id);
    }
    return std::nullopt;
}

} // namespace

InterruptionData InterruptionData::FromPlayData() {
    const auto& play = *InGame::Data::PlayData::Instance();
    InterruptionData snapshot;
    snapshot.townID = play.TownID;
    snapshot.levelID = play.GameLevelID;
    snapshot.currentRound = play.StageLevel;
    snapshot.currentMoney = play.Money;
    snapshot.resourceCount.assign(play.ResourceCount.begin(), play.ResourceCount.end());
    snapshot.tokenCount.assign(play.TokenCount.begin(), play.TokenCount.end());
    snapshot.nextRareFacilityCount = play.NextRareFacilityCount;
    snapshot.playRecordData = play.PlayRecordData;
    // Copies the pointers, not the stages: a later change to a stage record shows in the snapshot
    // too, unlike playRecordData above, which is a copy of its own.
    snapshot.stageRecordData = play.StageRecordList;
    snapshot.AddFacilityUpgradeCount = play.AddFacilityUpgradeCount;
    return snapshot;
}

std::optional<std::string> InterruptionData::FindProblem() const {
    // The checks use the setting instances without a null test, so this comes first; TownSetting
    // stands for all of them.
    if (!TownSetting::Instance())
        return "the master data is not loaded";
    for (const auto check : {CheckRun, CheckFacilities, CheckGrounds, CheckItems, CheckRecords}) {
        if (auto problem = check(*this))
            return problem;
    }
    return std::nullopt;
}

} // namespace Torv::App
