/*
 * Walks the loaded settings tables and reports combinations of rows that break a rule of the game
 * even where each row looks right alone. CheckRules hands one Findings object to the checks in
 * turn, and they answer only by adding to it; none reads what another found. Most of them go from
 * a table row through its ability ids to the ability rows and then test the kind of each ability
 * against the lists at the top. The loop check first turns rows into directed graphs and searches
 * those for cycles. The tutorial check holds the dealt facilities as fixed lists, which must stay
 * equal to what the tutorial deals.
 */
#include "Checks.h"
#include "core/common/IEnumerableExtensions.h"
#include "model/board/CharacterManager.h"

#include <functional>
#include <map>

namespace Torv::Content {
namespace {

using enum AbilityType;

/// The state that abilities keep on a facility. Two abilities of one facility that write the same one corrupt it.
enum class Counter { First, Second, Timer, RemoveCount };
// Indexed by the numeric value of Counter, so the names must stand in the order of the enum:
// RemoveCount is 3 and picks the fourth name.
constexpr std::string_view k_counterNames[] = {"PermanentAbilityCount", "PermanentAbilityCount2",
                                               "PermanentAbilityTimer", "RemoveCount"};

// Maps an ability kind to every piece of facility state it writes. A kind that is not listed
// counts as writing nothing, so a new kind that keeps a count must be added here or its clashes go
// unreported. A kind with two entries clashes through either: ConstantReward and
// ConstantUseResource_RewardUp meet on Timer, although just one of them writes First.
const std::map<AbilityType, std::vector<Counter>>& FacilityWriters() {
    using enum Counter;
    // Built once and returned by reference. CheckCounters compares an iterator from one call with
    // end() from another, which is valid because both calls give the same map.
    static const std::map<AbilityType, std::vector<Counter>> writers{
        {EveryWorkCompleteSelf, {First}},
        {EveryWorkCompleteByID, {First}},
        {LREveryWorkCompleteByID, {First}},
        {AroundEveryWorkCompleteByID, {First}},
        {Around8EveryWorkCompleteByID, {First}},
        {HorizontalEveryWorkCompleteByID, {First}},
        {VerticalEveryWorkCompleteByID, {First}},
        {HVEveryWorkCompleteByID, {First}},
        {EveryWorkCompleteByID_Rate, {First, Second}},
        {EveryWorkCompleteByID_Reward, {First, Second}},
        {EveryUseResourcePassive, {First}},
        {EveryUseResourcePassive_UpperLimit, {First}},
        {EveryGetResourcePassive, {First}},
        {EveryRemoveFacility, {First}},
        {EveryRemoveFacilityAll, {First}},
        {Double, {First}},
        {RateParameterUp_Carryover, {First}},
        {ChangeFacilityCount, {First}},
        {ChangeRandomFacility, {First}},
        {ChangeExistFacility, {First}},
        {GetResourceWorkCount, {First, RemoveCount}},
        {GetResourceAroundFacilityWorkCount, {First}},
        {OtherFacilityWorkCompleted_UseResourceCount, {First}},
        {OtherFacilityWorkCompleted_TotalRewardCount, {First}},
        {ConstantReward, {Timer}},
        {ConstantRandomReward, {Timer}},
        {ConstantReward_DevelopmentLevel, {Timer}},
        {ConstantReward_AroundReward, {Timer}},
        {ConstantResource, {Timer}},
        {ConstantUseResource_RewardUp, {First, Timer}},
        {ConstantUseResource_CharacterStatusUp, {First, Timer}},
        {ConstantUseResource_WorkCompleted, {First, Timer}},
        {FacilityRemoveWorkCount, {RemoveCount}},
        {ResourceExchangeLimit, {RemoveCount}},
    };
    return writers;
}

/// The item kinds that keep their state in the item's two counters.
bool CountsOnItem(AbilityType type) {
    // As with the facility list, a kind left out here is taken to keep no count on its item.
    static const std::set<AbilityType> counting{Item_WorkCompleteCount,
                                                Item_WorkCompleteCountByID,
                                                Item_WorkCompleteRate,
                                                Item_WorkCompleteRateByID,
                                                Item_StageStartLevelup,
                                                Item_UseResource,
                                                Item_UseResource_Count,
                                                Item_UseResource_UseResourceCount,
                                                Item_UseToken,
                                                Item_FacilitySkip,
                                                Item_FacilityOverwrite,
                                                Item_FacilityWorkCompleted,
                                                Item_FacilityWorkCompleted_RewardCount,
                                                Item_EveryCountRewardUp_Token,
                                                Item_EveryCountRewardUp_RemoveFacility,
                                                Item_EveryCountRewardUp_UseCapsule,
                                                Item_EveryCountRewardUp_FacilitySkip,
                                                Item_EveryCountRewardUp_UseResource};
    return counting.contains(type);
}

/// Kinds that take their own item away.
bool RemovesItsItem(AbilityType type) {
    return type == Item_Printer || type == Item_RemoveRate || type == Item_LotteryTicket;
}

// Decides whether a facility of the tutorial's third draw yields a resource. A kind that is not
// named here counts as yielding none.
bool GrantsResource(AbilityType type) {
    return type == GetResourceRate || type == GetResourceWorkCount || type == GetResourceAroundFacilityWorkCount ||
           type == GetResourceRateRandom || type == ConstantResource;
}

// Resolves ids to ability rows in the order of the list. An id without a row is dropped silently,
// so positions in the result need not match positions in the list, but callers may use each
// pointer without a null test. An id listed twice gives two entries, which CheckCounters then sees
// as two writers.
std::vector<const AbilityData*> Abilities(const std::vector<std::string>& ids) {
    std::vector<const AbilityData*> rows;
    for (const auto& id : ids)
        if (const auto* row = FindAbility(id))
            rows.push_back(row);
    return rows;
}

/// Cycles of a directed graph, each as the list of its nodes; self-loops count.
std::vector<std::vector<std::string>> Cycles(const std::map<std::string, std::set<std::string>>& edges) {
    // A depth-first search in which an edge back to a node on the current path closes a cycle.
    // Every graph with a cycle yields at least one, but not each possible cycle is listed. With A
    // to B and C, both of these to D, and D to A, the search reports A, B, D; when it comes to C,
    // D is already done, so A, C, D appears once the first cycle has been broken.
    std::vector<std::vector<std::string>> cycles;
    // A node that is not in the map yet gets 0 from operator[], which means not visited.
    std::map<std::string, int> state; // 1 on the path, 2 done.
    std::vector<std::string> path;
    // A std::function, because the lambda has to call itself through a captured name.
    const std::function<void(const std::string&)> visit = [&](const std::string& node) {
        state[node] = 1;
        path.push_back(node);
        // A node that occurs only as a target has no entry in the edges; it leads nowhere and is
        // simply marked done.
        if (const auto next = edges.find(node); next != edges.end()) {
            for (const auto& to : next->second) {
                // The cycle is the part of the path from the repeated node to the end. With the
                // path A, B, C and an edge from C to B, it is B, C without A. A self-loop on A
                // finds A as the last node and gives A alone.
                if (state[to] == 1)
                    cycles.emplace_back(std::ranges::find(path, to), path.end());
                else if (state[to] == 0)
                    visit(to);
            }
        }
        // The node leaves the path before it is marked done, so the path always holds just the
        // nodes whose state is 1. The search for the repeated node relies on that.
        path.pop_back();
        state[node] = 2;
    };
    // Each node not reached so far starts a new search, as the graph may fall into separate parts.
    // The map's key order makes the result the same on every run.
    for (const auto& [node, targets] : edges)
        if (state[node] == 0)
            visit(node);
    return cycles;
}

// Facilities and items are reported when two of their own abilities meet on the same state.
// Grounds are judged more strictly, because their abilities write to a facility that the ground
// row does not know.
void CheckCounters(Findings& findings) {
    const auto& levels = FacilityLevelSetting::Instance()->FacilityDataList;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Starts empty for each level row, so abilities are compared within one level and never
        // with those of another level of the same facility.
        std::map<Counter, std::vector<std::string>> writers;
        for (const AbilityData* ability : Abilities(levels[i].AbilityIDList))
            if (const auto found = FacilityWriters().find(ability->Type); found != FacilityWriters().end())
                for (const Counter counter : found->second)
                    writers[counter].push_back(ability->ID);
        // An ability that writes two counters stands under both, so a pair that shares both of
        // them is reported twice, once for each counter.
        for (const auto& [counter, ids] : writers)
            if (ids.size() > 1)
                findings.AtRow(k_facilityLevelFile, i, "{}: {} all write the facility's {}", levels[i].ID,
                               fmt::join(ids, ", "), k_counterNames[static_cast<int>(counter)]);
    }
    // One writing ability is enough for a finding here; the abilities of the facilities that may
    // stand on the ground are not looked at.
    const auto& grounds = GroundSetting::Instance()->GroundDataList;
    for (std::size_t i = 0; i < grounds.size(); ++i)
        for (const AbilityData* ability : Abilities(grounds[i].AbilityIDList))
            if (FacilityWriters().contains(ability->Type))
                findings.AtRow(k_groundFile, i, "{}: {} writes the counters of whatever facility stands on it",
                               grounds[i].ID, ability->ID);
    // The item's two counters are not told apart, so any two counting abilities on one item are
    // reported together in one finding.
    const auto& items = ItemSetting::Instance()->ItemDataList;
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::vector<std::string> counting;
        for (const AbilityData* ability : Abilities(items[i].AbilityIDList))
            if (CountsOnItem(ability->Type))
                counting.push_back(ability->ID);
        if (counting.size() > 1)
            findings.AtRow(k_itemFile, i, "{}: {} share the item's counters", items[i].ID, fmt::join(counting, ", "));
    }
}

// Fills three graphs from the tables, then runs Cycles on each. An edge always points from the
// cause to what it sets off, and a mix of directions within one graph would hide loops or invent
// them.
void CheckLoops(Findings& findings) {
    // Resources that items pay when a resource is gained.
    std::map<std::string, std::set<std::string>> gains;
    // Remembers which ability row made an edge, under a key such as "Energy>Parts", so that a
    // cycle of resources can be reported by its rows. If two rows make the same edge, the later
    // one is named.
    std::map<std::string, std::string> gainRows;
    // Gives the resource an effect pays, in the spelling that TypeTargetValues uses, since the two
    // must meet as nodes of one graph. An empty result means that the effect pays none of them,
    // and such a row makes no edge.
    const auto paid = [](AbilityEffectType effect) -> std::string {
        switch (effect) {
        case AbilityEffectType::Item_EnergyResource:
            return "Energy";
        case AbilityEffectType::Item_PartsResource:
            return "Parts";
        case AbilityEffectType::Item_FoodResource:
            return "Food";
        default:
            return {};
        }
    };
    // Facilities whose completion makes another one complete.
    std::map<std::string, std::set<std::string>> completions;
    // Ability ids lead to the ids they add. Only rows of this kind have outgoing edges, so a chain
    // that reaches an ability of another kind ends there.
    std::map<std::string, std::set<std::string>> added;
    for (const auto& row : AbilitySetting::Instance()->AbilityDataList) {
        if (row.Type == Item_GetResource && !paid(row.EffectType).empty()) {
            // A row that lists Energy and Food and pays Parts makes two edges, Energy to Parts and
            // Food to Parts.
            for (const auto& resource : row.TypeTargetValues) {
                gains[resource].insert(paid(row.EffectType));
                gainRows[resource + ">" + paid(row.EffectType)] = row.ID;
            }
        }
        if (row.Type == Item_AbilityAddAbility)
            for (const auto& id : row.TypeTargetValues)
                added[row.ID].insert(id);
    }
    // Nodes are facility ids and not level ids, so the abilities of all levels of a facility are
    // merged, and a loop is found even when its links sit on different levels.
    for (const auto& level : FacilityLevelSetting::Instance()->FacilityDataList) {
        for (const AbilityData* ability : Abilities(level.AbilityIDList)) {
            // These kinds name the facilities they react to. The edge therefore runs from each
            // listed facility to the one that has the ability.
            const bool isWatcher = ability->Type == Around8FacilityWorkEndRewardRate ||
                                   ability->Type == LRAllFacilityWorkEndRewardRate ||
                                   ability->Type == FacilityWorkEndRewardRate;
            if (isWatcher)
                for (const auto& watched : ability->TypeTargetValues)
                    completions[watched].insert(level.FacilityID);
            // The opposite direction: this facility's completion acts on the listed ones. The loop
            // begins at 1 because the first value is not taken as a facility; a list with one
            // value or none adds no edge.
            if (ability->Type == OtherFacilityWorkCompleted_Resource)
                for (std::size_t i = 1; i < ability->TypeTargetValues.size(); ++i)
                    completions[level.FacilityID].insert(ability->TypeTargetValues[i]);
        }
    }
    for (const auto& cycle : Cycles(gains)) {
        std::vector<std::string> rows;
        // Looks up the row behind each step, and the modulo closes the ring. The cycle Energy,
        // Parts asks for "Energy>Parts" and then "Parts>Energy"; the self-loop Food asks for
        // "Food>Food". Each key exists, because an edge and its row are stored together above.
        for (std::size_t i = 0; i < cycle.size(); ++i)
            rows.push_back(gainRows[cycle[i] + ">" + cycle[(i + 1) % cycle.size()]]);
        findings.AtKey(k_abilityFile, rows.front(), "Item_GetResource rows {} pay one another for ever ({})",
                       fmt::join(rows, ", "), fmt::join(cycle, " > "));
    }
    // The cycle consists of facility ids while the rows of that file are levels, so the finding
    // goes to the file and not to one row.
    for (const auto& cycle : Cycles(completions))
        findings.InFile(k_facilityLevelFile, "work-end rewards of {} set one another off for ever",
                        fmt::join(cycle, " > "));
    for (const auto& cycle : Cycles(added))
        findings.AtKey(k_abilityFile, cycle.front(), "added abilities {} add one another for ever",
                       fmt::join(cycle, " > "));
}

// Three separate rules about where an ability may stand: draw grants not on facilities or grounds,
// the used-parts counter with Parts alone, and items that remove themselves not among a level's
// items.
void CheckPlacements(Findings& findings) {
    const auto& levels = FacilityLevelSetting::Instance()->FacilityDataList;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        for (const AbilityData* ability : Abilities(levels[i].AbilityIDList)) {
            if (ability->Type == AddFacilityUpgradeCount)
                findings.AtRow(k_facilityLevelFile, i,
                               "{}: {} grants its draws again whenever the facility moves or levels up; give it to an "
                               "item or a development level",
                               levels[i].ID, ability->ID);
        }
    }
    const auto& grounds = GroundSetting::Instance()->GroundDataList;
    for (std::size_t i = 0; i < grounds.size(); ++i)
        for (const AbilityData* ability : Abilities(grounds[i].AbilityIDList))
            if (ability->Type == AddFacilityUpgradeCount)
                findings.AtRow(k_groundFile, i, "{}: {} grants its draws again with every facility placed on it",
                               grounds[i].ID, ability->ID);
    // The whole list is compared, so an empty list, a second resource or Parts written twice are
    // all reported.
    for (const auto& row : AbilitySetting::Instance()->AbilityDataList)
        if (row.Type == Item_EveryCountRewardUp_UseResource &&
            row.TypeTargetValues != std::vector<std::string>{"Parts"})
            findings.AtKey(k_abilityFile, row.ID,
                           "{}: counts the parts used before the item was held, so it must list Parts alone, not {}",
                           row.ID, fmt::join(row.TypeTargetValues, "/"));
    // Goes from the level to its items and on to their abilities. The finding lands on the level
    // row, as the same item is allowed for the player. An item id without a row is passed over.
    const auto& levelRows = LevelSetting::Instance()->LevelDataList;
    for (std::size_t i = 0; i < levelRows.size(); ++i)
        for (const auto& id : levelRows[i].ItemIDList)
            if (const auto* item = ItemSetting::Instance()->FindItemData(id))
                for (const AbilityData* ability : Abilities(item->AbilityIDList))
                    if (RemovesItsItem(ability->Type))
                        findings.AtRow(k_levelFile, i,
                                       "{}: the level item {} removes itself ({}), which only the "
                                       "player's items may",
                                       levelRows[i].ID, id, ability->ID);
}

// Tests pairs of flags that contradict each other. The conditions use the loaded values, whereas
// the messages speak of the cell, which shows the reverse.
void CheckFlags(Findings& findings) {
    const auto& facilities = FacilitySetting::Instance()->FacilityDataList;
    for (std::size_t i = 0; i < facilities.size(); ++i) {
        const auto& row = facilities[i];
        bool pays = false;
        // Levels count from 1 up to and including MaxLevel, and a level without a row is skipped.
        // One paying level is enough: rewards of 0, 0 and 5 make pays true.
        for (int level = 1; level <= row.MaxLevel; ++level)
            if (const auto* data = FacilityLevelSetting::Instance()->FindFacilityLevelData(row.ID, level))
                pays |= data->WorkReward > 0;
        // The cells hold the opposite of the flags.
        if (row.IsWork && pays && !row.IsReword)
            findings.AtRow(k_facilityFile, i,
                           "{} pays for work but refuses reward raises: its IsReword cell reads True, which switches "
                           "the flag off",
                           row.ID);
        if (!row.IsWork && row.CanAutoWork)
            findings.AtRow(k_facilityFile, i,
                           "{} takes no workers, yet automatic workers may work in it: its CanAutoWork cell reads "
                           "False, which switches the flag on",
                           row.ID);
    }
}

void CheckStages(Findings& findings) {
    // Both lists have to be empty, since their content would be added to every run.
    const auto& test = *TestSetting::Instance();
    if (!test.DefaultItemList.empty() || !test.DefaultFacilityList.empty())
        findings.InFile(k_testFile, "the test settings put items or facilities into every run");
    const auto& stages = *StageSetting::Instance();
    for (const auto& level : LevelSetting::Instance()->LevelDataList) {
        // Stages are numbered from 0, so the last of five is stage 4. That row is the one that
        // repeats, and workers placed in it would join again with each repetition.
        const int count = stages.StageCount(level.StageIndex);
        // The row number comes from subtracting pointers, so GetStageData must return a pointer
        // into StageDataList itself and not to a copy. Levels that share a StageIndex each report
        // the same row under their own id.
        if (const auto* last = stages.GetStageData(level.StageIndex, count - 1);
            last && !last->AddCharacterPositions.empty())
            findings.AtRow(k_stageFile, static_cast<std::size_t>(last - stages.StageDataList.data()),
                           "{}: workers join in the last stage row, which {} plays again and again", level.ID,
                           level.Type == GameLevelType::Challenge ? "the challenge" : "an endless run");
    }
}

/// Whether a worker joins in a tutorial of the town whatever the player picks.
bool TutorialHasWorker(const TownData& town, const std::vector<std::string>& onFirstTile, int pointsOfFirst) {
    const auto addsWorker = [](const std::vector<std::string>& ids) {
        return std::ranges::any_of(Abilities(ids), [](const AbilityData* row) { return row->Type == AddCharacter; });
    };
    // The sources are tried from the surest to the least sure: items the town starts with,
    // development levels that any first choice reaches, and at last the facilities, where every
    // possible choice must bring a worker.
    for (const auto& id : town.ItemIDList)
        if (const auto* item = ItemSetting::Instance()->FindItemData(id); item && addsWorker(item->AbilityIDList))
            return true;
    // The caller passes the lowest DevelopmentLevel among the facilities of the first draw. If
    // these give 5, 3 and 4, just the rows up to 3 count, because the player may take the one that
    // gives 3.
    for (const auto* row : DevelopmentLevelSetting::Instance()->GetDevelopmentLevelDataList(town.ID))
        if (row->Level <= pointsOfFirst && addsWorker({row->AbilityID}))
            return true;
    // Each draw on (2, 2) replaces the facility before it, and the worker of its ability with it.
    return std::ranges::all_of(onFirstTile, [&](const std::string& id) {
        // A null facility skips the loop and fails at the final return, so an unknown id never
        // counts as bringing a worker.
        const auto* facility = FacilitySetting::Instance()->FindFacilityData(id);
        // Level 2 is tested too, because a facility dealt in both of the first draws can be raised
        // on the tile. Each level up to there must add a worker by itself; with a MaxLevel of 1,
        // level 1 alone decides.
        for (int level = 1; facility && level <= std::min(facility->MaxLevel, 2); ++level) {
            const auto* row = FacilityLevelSetting::Instance()->FindFacilityLevelData(id, level);
            if (!row || !addsWorker(row->AbilityIDList))
                return false;
        }
        return facility != nullptr;
    });
}

// Compares the tables with the fixed course of the tutorial: its stages and draws, the tile (2,
// 2), the facilities it deals and the presence of a worker in each town. A rule on a choice must
// hold for every card of a draw, as the player may pick any of them.
void CheckTutorial(Findings& findings) {
    // If several levels are tutorials, the last one in the table is checked. Without any, there is
    // nothing to check and no finding.
    const LevelData* tutorial = nullptr;
    for (const auto& level : LevelSetting::Instance()->LevelDataList)
        if (level.Type == GameLevelType::Tutorial)
            tutorial = &level;
    if (!tutorial)
        return;
    const auto& stages = *StageSetting::Instance();
    const int count = stages.StageCount(tutorial->StageIndex);
    // Sums the draws over all stages of the tutorial, so 3 in the first and 1 in the second meet
    // the minimum of four.
    int draws = 0;
    for (int stage = 0; stage < count; ++stage)
        if (const auto* row = stages.GetStageData(tutorial->StageIndex, stage))
            draws += row->FacilityUpgradeCount;
    if (count < 2 || draws < 4)
        findings.AtKey(k_levelFile, tutorial->ID, "the tutorial needs two stages and four draws, not {} and {}", count,
                       draws);
    if (!TileSetting::Instance()->IsOnBoard(2, 2))
        findings.InFile(k_tileFile, "the tutorial's first draws go to (2, 2), which is off the board");
    // The fourth draw teaches the re-draw and move tokens that the first clear gives: it must come after that clear.
    if (const auto* first = stages.GetStageData(tutorial->StageIndex, 0);
        first &&
        (first->FacilityUpgradeCount != 3 || first->GetRelotteryTokenCount < 1 || first->GetReplaceTokenCount < 1))
        findings.AtKey(k_levelFile, tutorial->ID,
                       "the tutorial's first stage needs three draws and a clear that gives a re-draw and a move "
                       "token, which its fourth draw teaches");

    // The cards of the three draws, in order. The first two draws go to the same tile and
    // ChickenFactory is in both, which is why it needs a second level below.
    const std::vector<std::string> first{"GameShop", "ProteinShop", "ChickenFactory"};
    const std::vector<std::string> second{"Casino", "AlpacaFarm", "ChickenFactory"};
    const std::vector<std::string> third{"EnergyFactory", "Restaurant", "EnergyShop"};
    // Starts at the largest int so that the first facility found sets the minimum. It stays there
    // if no card of the first draw has its rows, and each of those cards is then reported in the
    // loop.
    int pointsOfFirst = std::numeric_limits<int>::max();
    // Iterates over pointers to the lists, because the comparisons with &first and &third tell the
    // draws apart by address. Looping over copies would make these tests fail.
    for (const auto* draw : {&first, &second, &third}) {
        for (const auto& id : *draw) {
            const auto* row = FacilitySetting::Instance()->FindFacilityData(id);
            const auto* level = FacilityLevelSetting::Instance()->FindFacilityLevelData(id, 1);
            // Both rows are used without a null test further down, so a card that lacks either one
            // is reported and left here.
            if (!row || !level) {
                findings.InFile(k_facilityFile, "the tutorial deals {}, which has no level 1", id);
                continue;
            }
            // The third draw is exempt, as no later draw has to replace its facility.
            if (draw != &third && row->IsStable)
                findings.AtKey(k_facilityFile, id, "{} is stable, so the tutorial's next draw cannot go to (2, 2)", id);
            if (draw == &first)
                pointsOfFirst = std::min(pointsOfFirst, level->DevelopmentLevel);
            // Judged by the abilities of level 1, and for each card of the third draw, so that any
            // choice yields a resource.
            if (draw == &third && std::ranges::none_of(Abilities(level->AbilityIDList),
                                                       [](const AbilityData* a) { return GrantsResource(a->Type); }))
                findings.AtKey(k_facilityLevelFile, level->ID,
                               "the tutorial's third draw deals {}, which yields no "
                               "resource",
                               id);
        }
    }
    // A missing row is not reported again here, since the loop above has already named the
    // facility.
    if (const auto* chicken = FacilitySetting::Instance()->FindFacilityData("ChickenFactory");
        chicken && chicken->MaxLevel < 2)
        findings.AtKey(k_facilityFile, "ChickenFactory",
                       "the tutorial deals ChickenFactory twice on one tile, so it needs a second level");
    // All cards that can stand on (2, 2). ChickenFactory occurs twice in the list, which does not
    // change a test that every entry must pass.
    auto onFirstTile = first;
    onFirstTile.insert(onFirstTile.end(), second.begin(), second.end());
    const auto& towns = TownSetting::Instance()->TownDataList;
    // Towns that the tutorial ignores and towns without workers are sorted out first; the rest
    // need a worker from one of the sources in TutorialHasWorker.
    for (std::size_t i = 0; i < towns.size(); ++i)
        if (!Core::Contains(tutorial->IgnoreTownList, towns[i].ID) &&
            App::InGame::Model::CharacterManager::HasWorkers(towns[i].ID) &&
            !TutorialHasWorker(towns[i], onFirstTile, pointsOfFirst))
            findings.AtRow(k_townFile, i,
                           "the tutorial in {} has no worker: it adds none by itself, and neither the town's items, "
                           "its first development levels nor every facility of the first two draws add one",
                           towns[i].ID);
}

/// A town without workers has no use for a development level that adds workers or makes them better.
void CheckWorkerlessTowns(Findings& findings) {
    const auto& rows = DevelopmentLevelSetting::Instance()->DevelopmentLevelDataList;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The ID of a development row is used as the town's id. An ability id without a row gives
        // null and no finding, which the condition tests before it reads the ability.
        const auto* ability = FindAbility(rows[i].AbilityID);
        if (!App::InGame::Model::CharacterManager::HasWorkers(rows[i].ID) && ability &&
            (ability->Type == AddCharacter || ability->TargetType == AbilityTargetType::CharacterAll))
            findings.AtRow(k_developmentFile, i,
                           "{} has no workers, yet its development level {} gives {}, which acts "
                           "on workers",
                           rows[i].ID, rows[i].Level, rows[i].AbilityID);
    }
}

} // namespace

// The entry point for the checks above. They do not depend on one another, so their order decides
// no more than the order in which the findings are added.
void CheckRules(Findings& findings) {
    CheckCounters(findings);
    CheckLoops(findings);
    CheckPlacements(findings);
    CheckFlags(findings);
    CheckStages(findings);
    CheckTutorial(findings);
    CheckWorkerlessTowns(findings);
}

} // namespace Torv::Content
