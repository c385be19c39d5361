/*
 * Loads the master data from a folder of CSV tables and JSON files, checks it as a whole and only
 * then publishes it through each class's Instance(). The Read overloads fill the table assets and
 * ReadValues the JSON ones, all within one MasterData that is still private to the load. The
 * checks take the assets as parameters, because Instance() does not give the new data yet, and
 * they collect their findings so that one error can name them all. Loading begins by unloading, so
 * a failed load leaves no master data rather than the previous set.
 */
#include "core/settings/SettingLoader.h"

#include "core/settings/TableReader.h"
#include "engine/storage/JsonRecord.h"

#include <fmt/ranges.h>
#include <map>
#include <set>

namespace Torv::Core {
namespace {

using namespace App::Settings;
using Path = std::filesystem::path;

/// Removes a row with a reserved ID from the icon groups and gives its list.
std::vector<std::string> TakeGroup(FacilityGroupSetting& setting, std::string_view id) {
    const auto* row = FindByID(setting.FacilityGroupDataList, id);
    // The list is copied before the erase, because the row pointer leads into the vector that the
    // erase changes. A missing row gives an empty list. If the ID occurs twice, the first row's
    // list is returned and both rows are removed.
    auto ids = row ? row->IconIDs : std::vector<std::string>();
    std::erase_if(setting.FacilityGroupDataList, [id](const auto& group) { return group.ID == id; });
    return ids;
}

// One overload per table: the type of the setting selects the file and its columns. Each column
// pairs a header text with the member it fills, so renaming a header means changing the string
// here, not the member.
void Read(const Path& folder, FacilitySetting& setting) {
    using Row = FacilitySetting::FacilityData;
    const std::vector<Column<Row>> columns{
        {"ID", &Row::ID},
        {"Type", &Row::Type},
        {"IsWork", &Row::IsWork},
        Inverted("IsReword", &Row::IsReword),
        Inverted("CanAutoWork", &Row::CanAutoWork),
        {"IsStable", &Row::IsStable},
        {"MaxLevel", &Row::MaxLevel},
        Optional("MaxWorkerCount", &Row::MaxWorkerCount),
        {"Prefab", &Row::Prefab},
        {"Rarity", &Row::Rarity},
        Optional("Weight", &Row::Weight),
    };
    setting.SetData(ReadTable(folder / "FacilitySetting.csv", columns));
}

void Read(const Path& folder, FacilityLevelSetting& setting) {
    using Row = FacilityLevelData;
    const std::vector<Column<Row>> columns{
        {"ID", &Row::ID},
        {"FacilityID", &Row::FacilityID},
        {"Level", &Row::Level},
        {"WorkTime", &Row::WorkTime},
        {"WorkReward", &Row::WorkReward},
        {"WorkCoolTime", &Row::WorkCoolTime},
        Optional("DevelopmentLevel", &Row::DevelopmentLevel),
        Optional("AbilityRengeType", &Row::AbilityRengeType),
        {"AbilityIDList", &Row::AbilityIDList},
    };
    setting.SetData(ReadTable(folder / "FacilityLevelSetting.csv", columns));
}

void Read(const Path& folder, FacilityGroupSetting& setting) {
    using Row = FacilityGroupData;
    const std::vector<Column<Row>> columns{
        {"ID", &Row::ID},
        {"IconIDs", &Row::IconIDs},
    };
    setting.SetData(ReadTable(folder / "FacilityGroupSetting.csv", columns));

    // These calls must follow SetData, since they take their rows out of the list it has just
    // filled. Afterwards the three reserved IDs can no longer be found as icon groups.
    setting.RandomRewordFacilityGroup = TakeGroup(setting, "RandomRewordFacilityGroup");
    setting.RandomChangeIgnoreFacilityGroup = TakeGroup(setting, "RandomChangeIgnoreFacilityGroup");
    setting.PrinterIgnoreFacilityGroup = TakeGroup(setting, "PrinterIgnoreFacilityGroup");
}

void Read(const Path& folder, AbilitySetting& setting) {
    using Row = AbilityData;
    const std::vector<Column<Row>> columns{
        {"ID", &Row::ID},
        {"Type", &Row::Type},
        {"TypeValues", &Row::TypeValues},
        {"TypeTargetValues", &Row::TypeTargetValues},
        {"EffectType", &Row::EffectType},
        {"TargetType", &Row::TargetType},
        {"TargetValues", &Row::TargetValues},
    };
    setting.SetData(ReadTable(folder / "AbilitySetting.csv", columns));
}

void Read(const Path& folder, DevelopmentLevelSetting& setting) {
    using Row = DevelopmentLevelData;
    // ID holds the town here and may repeat from row to row, which is why CheckSharedIDs leaves
    // this table out.
    const std::vector<Column<Row>> columns{
        {"ID", &Row::ID},
        {"Level", &Row::Level},
        {"Prefab", &Row::Prefab},
        {"AbilityID", &Row::AbilityID},
    };
    setting.SetData(ReadTable(folder / "DevelopmentLevelSetting.csv", columns));
}

void Read(const Path& folder, LevelSetting& setting) {
    using Row = LevelData;
    const std::vector<Column<Row>> columns{
        {"ID", &Row::ID},
        {"Type", &Row::Type},
        {"StageIndex", &Row::StageIndex},
        {"ItemIDList", &Row::ItemIDList},
        {"Prefab", &Row::Prefab},
        {"IgnoreTownList", &Row::IgnoreTownList},
        {"IgnoreFacilityList", &Row::IgnoreFacilityList},
        {"IgnoreItemList", &Row::IgnoreItemList},
        {"IgnoreCapsuleList", &Row::IgnoreCapsuleList},
    };
    setting.SetData(ReadTable(folder / "LevelSetting.csv", columns));
}

void Read(const Path& folder, StageSetting& setting) {
    using Row = StageSetting::StageData;
    // Stage rows have no ID. Level and Stage together identify one, and Level is matched against
    // the StageIndex of a level row, not against the level's ID.
    const std::vector<Column<Row>> columns{
        {"Level", &Row::Level},
        {"Stage", &Row::Stage},
        {"TargetAmount", &Row::TargetAmount},
        {"TimeLimit", &Row::TimeLimit},
        {"FacilityUpgradeCount", &Row::FacilityUpgradeCount},
        {"GetRelotteryTokenCount", &Row::GetRelotteryTokenCount},
        {"GetReplaceTokenCount", &Row::GetReplaceTokenCount},
        {"GetShopMoneyCount", &Row::GetShopMoneyCount},
        {"AddCharacterPositions", &Row::AddCharacterPositions},
        {"NextRareFacilityCount", &Row::NextRareFacilityCount},
    };
    setting.SetData(ReadTable(folder / "StageSetting.csv", columns));
}

void Read(const Path& folder, TownSetting& setting) {
    using Row = TownData;
    const std::vector<Column<Row>> columns{
        {"ID", &Row::ID},
        {"ItemIDList", &Row::ItemIDList},
        {"Prefab", &Row::Prefab},
        {"IgnoreFacilityList", &Row::IgnoreFacilityList},
        {"IgnoreItemList", &Row::IgnoreItemList},
        {"IgnoreCapsuleList", &Row::IgnoreCapsuleList},
    };
    setting.SetData(ReadTable(folder / "TownSetting.csv", columns));
}

void Read(const Path& folder, ItemSetting& setting) {
    using Row = ItemData;
    const std::vector<Column<Row>> columns{
        {"ID", &Row::ID},         {"Type", &Row::Type},   {"AbilityIDList", &Row::AbilityIDList},
        {"Prefab", &Row::Prefab}, {"Price", &Row::Price}, {"Rarity", &Row::Rarity},
    };
    setting.SetData(ReadTable(folder / "ItemSetting.csv", columns));
}

void Read(const Path& folder, SpecialSetting& setting) {
    using Row = SpecialData;
    const std::vector<Column<Row>> columns{
        {"ID", &Row::ID},
        {"Type", &Row::Type},
        {"TypeValues", &Row::TypeValues},
        {"TypeTargetValues", &Row::TypeTargetValues},
        {"Price", &Row::Price},
        {"Rarity", &Row::Rarity},
        {"Prefab", &Row::Prefab},
    };
    setting.SetData(ReadTable(folder / "SpecialSetting.csv", columns));
}

void Read(const Path& folder, GroundSetting& setting) {
    using Row = GroundData;
    const std::vector<Column<Row>> columns{
        {"ID", &Row::ID},         {"Type", &Row::Type},   {"AbilityIDList", &Row::AbilityIDList},
        {"Prefab", &Row::Prefab}, {"Price", &Row::Price}, {"Rarity", &Row::Rarity},
    };
    setting.SetData(ReadTable(folder / "GroundSetting.csv", columns));
}

/// Unlike a save, an asset may hold no unknown key: it would be a misspelt setting.
template <class Setting>
Setting ReadValues(const Path& file) {
    const std::string name = file.filename().string();
    const Json json = ParseJsonObject(ReadFile(file), name);
    for (const auto& item : json.items()) {
        // Compares the key with the described members of the setting, so a new member must also be
        // added to its BOOST_DESCRIBE_STRUCT list, or its key is refused here. Only the keys at
        // the top of the file are compared. The first unknown key ends the load at once; it is not
        // collected with the problems of the later checks.
        bool isKnown = false;
        ForEachMember<Setting>([&](auto member) { isKnown = isKnown || item.key() == member.name; });
        if (!isKnown)
            throw DataError(fmt::format("{}: there is no setting \"{}\"", name, item.key()));
    }
    return FromJson<Setting>(json, name + ": $");
}

/// The problems of a load that every value could be read for. Each names its file and, where it has one, its row.
using Problems = std::vector<std::string>;

template <class... Args>
void Report(Problems& problems, fmt::format_string<Args...> format, Args&&... args) {
    problems.push_back(fmt::format(format, std::forward<Args>(args)...));
}

/// A worker enters the board from a start position and steps first onto its first cell; an ability adds workers at
/// the first start position.
void CheckStartPositions(Problems& problems, const TileSetting& tiles, const StageSetting& stages) {
    const auto& starts = tiles.StartCharacterPostionIndex;
    const auto& firsts = tiles.FirstCharacterPostionIndex;
    if (starts.empty())
        Report(problems, "TileSetting.json: there is no start position for the workers");
    // The two lists are read in parallel: the first cell at index i belongs to the start at index
    // i. Only the first cells are tested for being on the board below; the start positions are
    // not.
    if (firsts.size() != starts.size())
        Report(problems, "TileSetting.json: each start position needs its first cell");
    for (const auto& cell : firsts)
        if (!tiles.IsOnBoard(cell.x, cell.y))
            Report(problems, "TileSetting.json: the first cell ({}, {}) is off the board", cell.x, cell.y);
    // AddCharacterPositions holds indexes into the start positions, not cells. With two starts, 0
    // and 1 pass, and 2 is reported as "start 2, of 0 to 1".
    const int count = static_cast<int>(starts.size());
    for (const auto& row : stages.StageDataList)
        for (const int position : row.AddCharacterPositions)
            if (position < 0 || position >= count)
                Report(problems,
                       "StageSetting.csv, level {} stage {}: AddCharacterPositions names start {}, of 0 to {}",
                       row.Level, row.Stage, position, count - 1);
}

/// A run plays stage min(s, n - 1) of its level's n stage rows, so those rows number the stages 0 to n - 1, once each.
void CheckStages(Problems& problems, const LevelSetting& levels, const StageSetting& stages) {
    // Several levels may share a StageIndex. Their stage rows are examined once, and problems
    // carry the ID of the first such level.
    std::set<int> checked;
    for (const auto& level : levels.LevelDataList) {
        const int count = stages.StageCount(level.StageIndex);
        // Tested before the index is marked as checked, so each level that lacks stage rows gets
        // its own message.
        if (count == 0) {
            Report(problems, "LevelSetting.csv, {}: no stage rows with Level {} in StageSetting.csv", level.ID,
                   level.StageIndex);
            continue;
        }
        if (!checked.insert(level.StageIndex).second)
            continue;
        // Counts the rows per stage number. A number outside the range is not counted, but it
        // still shows up as a gap: the three rows 0, 1 and 3 give the counts 1, 1, 0, so stage 2
        // is reported missing. The rows 0, 1 and 1 give 1, 2, 0, which reports both the double
        // stage 1 and the missing stage 2.
        std::vector<int> rows(static_cast<std::size_t>(count));
        for (const auto& row : stages.StageDataList)
            if (row.Level == level.StageIndex && row.Stage >= 0 && row.Stage < count)
                ++rows[static_cast<std::size_t>(row.Stage)];
        for (int stage = 0; stage < count; ++stage) {
            if (rows[static_cast<std::size_t>(stage)] == 0)
                Report(problems, "StageSetting.csv, level {} of {}: stage {} of 0 to {} is missing", level.StageIndex,
                       level.ID, stage, count - 1);
            else if (rows[static_cast<std::size_t>(stage)] > 1)
                Report(problems, "StageSetting.csv, level {} of {}: stage {} has {} rows", level.StageIndex, level.ID,
                       stage, rows[static_cast<std::size_t>(stage)]);
        }
    }
}

/// A facility is dealt by its rarity, placed at level 1 and raised to its MaxLevel, each level by its own row.
void CheckFacilities(Problems& problems, const FacilitySetting& facilities, const FacilityLevelSetting& levels) {
    for (const auto& row : facilities.FacilityDataList) {
        if (row.Rarity < 1 || row.Rarity > 4)
            Report(problems, "FacilitySetting.csv, {}: Rarity {} is not 1 to 4", row.ID, row.Rarity);
        if (row.MaxLevel < 1)
            Report(problems, "FacilitySetting.csv, {}: MaxLevel {} is below 1", row.ID, row.MaxLevel);
        // Level 1 is looked up even when MaxLevel is below 1, because a facility is placed at that
        // level. A MaxLevel of 3 needs rows for 1, 2 and 3, and a MaxLevel of 0 still needs the
        // row for 1. Rows above the maximum are not reported.
        for (int level = 1; level <= std::max(row.MaxLevel, 1); ++level)
            if (!levels.FindFacilityLevelData(row.ID, level))
                Report(problems, "FacilitySetting.csv, {}: no row for level {} in FacilityLevelSetting.csv", row.ID,
                       level);
    }
}

/// The IDs of the things that a run deals, holds and sells, and of its levels and towns, name one row of one table:
/// the abilities, the texts and the saves name them without saying of which kind.
void CheckSharedIDs(Problems& problems, const MasterData& data) {
    // Maps each ID to the file that claimed it first. The keys are views of the rows' own strings,
    // so the tables must not change while this check runs.
    std::map<std::string_view, std::string_view> owners;
    const auto claim = [&](std::string_view file, const auto& rows) {
        std::set<std::string_view> own;
        for (const auto& row : rows) {
            // A repeat within the same table is passed over, so it is not reported as a clash
            // between tables.
            if (!own.insert(row.ID).second)
                continue;
            // try_emplace keeps an existing entry, so the message names the first owner. An ID in
            // the item, special and ground tables gives two problems, and both name
            // ItemSetting.csv. The order of the calls below decides which file counts as the
            // owner.
            const auto [owner, isNew] = owners.try_emplace(row.ID, file);
            if (!isNew)
                Report(problems, "{}, {}: the ID is already a row of {}", file, row.ID, owner->second);
        }
    };
    claim("FacilitySetting.csv", data.Facility.FacilityDataList);
    claim("ItemSetting.csv", data.Item.ItemDataList);
    claim("SpecialSetting.csv", data.Special.SpecialDataList);
    claim("GroundSetting.csv", data.Ground.GroundDataList);
    claim("LevelSetting.csv", data.Level.LevelDataList);
    claim("TownSetting.csv", data.Town.TownDataList);
}

/// Refuses the values that a run would use as sizes or index without a check.
void CheckValues(Problems& problems, const MasterData& data) {
    const auto require = [&](bool condition, std::string_view problem) {
        if (!condition)
            problems.emplace_back(problem);
    };
    // True when every list given has at least WeightedStageCount entries; longer lists pass too.
    // In a shorter list, WeightAtStage would give 0 for the stages it lacks. The messages below
    // spell the number out as ten and have to follow if the constant changes.
    const auto coversStages = [](const auto&... lists) { return ((std::ssize(lists) >= WeightedStageCount) && ...); };
    const auto& shop = data.Shop;
    const auto& game = data.Game;
    require(data.Tile.TileWidth > 0 && data.Tile.TileHeight > 0,
            "TileSetting.json: TileWidth and TileHeight must be positive");
    require(coversStages(shop.ItemRarityWeight1, shop.ItemRarityWeight2, shop.ItemRarityWeight3),
            "ShopSetting.json: each ItemRarityWeight needs ten entries");
    require(coversStages(game.RarityWeight1, game.RarityWeight2, game.RarityWeight3, game.RarityWeight4),
            "GameSetting.json: each RarityWeight needs ten entries");
    require(game.GameSpeedList.size() >= 2, "GameSetting.json: GameSpeedList needs at least two entries");
    // The list is indexed by the rarity itself. Facilities have rarities 1 to 4 and an unknown one
    // counts as 0, so the highest index is 4 and five entries are needed.
    require(game.RandomChengeRarityWeight.size() >= 5,
            "GameSetting.json: RandomChengeRarityWeight needs one weight per rarity 0 to 4");
}

/// Throws one `DataError` with every problem found, one a line.
void CheckMasterData(const MasterData& data) {
    // No check stops the ones after it, so a check must cope with data that an earlier one has
    // already found wrong. The order of the calls sets only the order of the lines in the message.
    Problems problems;
    CheckValues(problems, data);
    CheckStartPositions(problems, data.Tile, data.Stage);
    CheckStages(problems, data.Level, data.Stage);
    CheckFacilities(problems, data.Facility, data.FacilityLevel);
    CheckSharedIDs(problems, data);
    if (!problems.empty())
        throw DataError(fmt::format("{}", fmt::join(problems, "\n")));
}

} // namespace

void SettingLoader::LoadSettings(const Path& folder) {
    // Ends the life of the old assets before anything is read. Rows and Instance() pointers that
    // callers kept from an earlier load dangle from here on, even if the new load fails.
    UnloadSettings();

    // Filled apart from m_settingFiles: if a file cannot be read or a check throws, this object is
    // freed and nothing of it has been published.
    auto data = std::make_unique<MasterData>();
    Read(folder, data->Facility);
    Read(folder, data->FacilityLevel);
    Read(folder, data->FacilityGroup);
    Read(folder, data->Ability);
    Read(folder, data->DevelopmentLevel);
    Read(folder, data->Level);
    Read(folder, data->Stage);
    Read(folder, data->Town);
    Read(folder, data->Item);
    Read(folder, data->Special);
    Read(folder, data->Ground);
    data->Shop = ReadValues<ShopSetting>(folder / "ShopSetting.json");
    data->Tile = ReadValues<TileSetting>(folder / "TileSetting.json");
    data->Game = ReadValues<GameSetting>(folder / "GameSetting.json");
    data->Test = ReadValues<TestSetting>(folder / "TestSetting.json");
    CheckMasterData(*data);

    // The loader takes ownership before the assets are activated. Moving the unique_ptr does not
    // move the MasterData, so the addresses that Activate publishes stay valid until the unload.
    m_settingFiles = std::move(data);
    for (const auto& [name, asset] : m_settingFiles->Assets()) {
        Log::Info("----- setup settings:{}", name);
        asset->Activate();
    }
}

// The folder is taken by value, so the coroutine keeps its own copy and the caller's path need not
// outlive the call. The load runs in one piece, without a suspension point of its own.
Task<> SettingLoader::LoadSettingsTask(Path folder) {
    LoadSettings(folder);
    co_return;
}

void SettingLoader::UnloadSettings() {
    // With nothing loaded this does nothing, so assets that were activated by other means stay
    // published.
    if (!m_settingFiles)
        return;
    // Withdraws each class's instance before the data is destroyed. Dectivate clears the instance
    // whichever asset it is, so an asset that someone else activated over a loaded one is
    // withdrawn as well.
    for (const auto& [name, asset] : m_settingFiles->Assets())
        asset->Dectivate();
    m_settingFiles.reset();
}

} // namespace Torv::Core
