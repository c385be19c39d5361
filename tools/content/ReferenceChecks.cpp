/*
 * Reports setting rows that contradict themselves, repeat another row, or name an ID or picture
 * that does not exist. CheckReferences runs five groups of checks over the loaded tables:
 * facilities, owners of abilities, specials, towns with levels and stages, and single values.
 * Problems of a row go to Findings by index or by key, so that the message carries a line number,
 * while a missing row can only be reported for its file. Nothing is corrected, and a check goes on
 * after a finding, so one run lists the problems together.
 */
#include "Checks.h"
#include "abilities/AbilityCheck.h"
#include "core/run/ResourceType.h"

namespace Torv::Content {
namespace {

// Works out the index from the row's address, so row must be a reference to an element of rows
// itself. A loop that copied its rows would give a meaningless index and a wrong line number.
template <class Row>
std::size_t IndexOf(const std::vector<Row>& rows, const Row& row) {
    return static_cast<std::size_t>(&row - rows.data());
}

// This and the three tests after it are handed to CheckList, which needs a plain yes or no for an
// ID.
bool IsFacility(std::string_view id) {
    return FacilitySetting::Instance()->FindFacilityData(id) != nullptr;
}
bool IsItem(std::string_view id) {
    return ItemSetting::Instance()->FindItemData(id) != nullptr;
}
bool IsSpecial(std::string_view id) {
    return SpecialSetting::Instance()->FindSpecialData(id) != nullptr;
}
bool IsTown(std::string_view id) {
    return TownSetting::Instance()->GetTownData(id) != nullptr;
}

// The address is taken relative to the assets folder. A folder of that name does not count as a
// picture.
void CheckPicture(Findings& findings, const std::string& file, std::size_t index, const std::string& address) {
    if (!std::filesystem::is_regular_file(findings.Assets() / address))
        findings.AtRow(file, index, "no picture {}", address);
}

// Reports each unknown ID by itself. An empty list passes, so a column that must not be empty
// needs a test of its own, as for Capsule_ID.
template <class Test>
void CheckList(Findings& findings, const std::string& file, std::size_t index, std::string_view column,
               const std::vector<std::string>& ids, std::string_view what, Test isKnown) {
    for (const auto& id : ids)
        if (!isKnown(id))
            findings.AtRow(file, index, "{} names \"{}\", which is not {}", column, id, what);
}

void CheckFacilities(Findings& findings) {
    const auto& facilities = FacilitySetting::Instance()->FacilityDataList;
    const auto& levels = FacilityLevelSetting::Instance()->FacilityDataList;
    std::set<std::string> seen;
    for (const auto& row : facilities) {
        const std::size_t index = IndexOf(facilities, row);
        // insert fails from the second row with the same ID onwards, so the finding points at the
        // repetition and not at the first row.
        if (!seen.insert(row.ID).second)
            findings.AtRow(k_facilityFile, index, "{} is listed twice", row.ID);
        if (row.Weight < 0)
            findings.AtRow(k_facilityFile, index, "{}: Weight {} is below 0", row.ID, row.Weight);
        if (row.IsWork && row.MaxWorkerCount < 1)
            findings.AtRow(k_facilityFile, index, "{}: a workplace for {} workers", row.ID, row.MaxWorkerCount);
        CheckPicture(findings, k_facilityFile, index, FacilitySetting::GetSpriteAddress(row));
    }
    // Facilities and their levels have separate IDs, so the set starts empty again for the second
    // table.
    seen.clear();
    for (const auto& row : levels) {
        const std::size_t index = IndexOf(levels, row);
        // May be null. The tests below either handle that case first or ask for the facility
        // before they read it.
        const auto* facility = FacilitySetting::Instance()->FindFacilityData(row.FacilityID);
        if (!seen.insert(row.ID).second)
            findings.AtRow(k_facilityLevelFile, index, "{} is listed twice", row.ID);
        if (!facility)
            findings.AtRow(k_facilityLevelFile, index, "{}: no facility {}", row.ID, row.FacilityID);
        else if (row.Level < 1 || row.Level > facility->MaxLevel)
            findings.AtRow(k_facilityLevelFile, index, "{}: level {} lies outside 1 to {}", row.ID, row.Level,
                           facility->MaxLevel);
        // If the lookup by facility and level ends at another row, this one repeats the pair and
        // the lookup passes over it. Comparing addresses finds this even where the two row IDs
        // differ.
        if (FacilityLevelSetting::Instance()->FindFacilityLevelData(row.FacilityID, row.Level) != &row)
            findings.AtRow(k_facilityLevelFile, index, "{}: a second row for {} level {}", row.ID, row.FacilityID,
                           row.Level);
        // Work time matters only for a known facility that is a workplace. A negative reward is
        // reported for any row.
        if ((facility && facility->IsWork && row.WorkTime <= 0) || row.WorkReward < 0)
            findings.AtRow(k_facilityLevelFile, index, "{}: work time {} and reward {}", row.ID, row.WorkTime,
                           row.WorkReward);
    }
    const auto& group = *FacilityGroupSetting::Instance();
    // The pairs hold pointers, so the lists are not copied. The name serves both as the key that
    // finds the line and as the column named in the message.
    for (const auto& [name, ids] : {std::pair{"RandomRewordFacilityGroup", &group.RandomRewordFacilityGroup},
                                    {"RandomChangeIgnoreFacilityGroup", &group.RandomChangeIgnoreFacilityGroup},
                                    {"PrinterIgnoreFacilityGroup", &group.PrinterIgnoreFacilityGroup}}) {
        for (const auto& id : *ids)
            if (!IsFacility(id))
                findings.AtKey(k_groupFile, name, "{} names \"{}\", which is not a facility", name, id);
    }
    for (const auto& row : group.FacilityGroupDataList) {
        if (row.IconIDs.empty())
            findings.AtKey(k_groupFile, row.ID, "the group {} shows no icons", row.ID);
        // An icon ID is the bare file name: an icon Tree would be looked for as
        // Sprite/Icon/Tree.png.
        for (const auto& icon : row.IconIDs)
            if (!std::filesystem::is_regular_file(findings.Assets() / ("Sprite/Icon/" + icon + ".png")))
                findings.AtKey(k_groupFile, row.ID, "no picture Sprite/Icon/{}.png", icon);
    }
}

void CheckOwners(Findings& findings) {
    const auto& items = ItemSetting::Instance()->ItemDataList;
    for (const auto& row : items) {
        const std::size_t index = IndexOf(items, row);
        // Rarity and price are tested only for Normal items, the kind that shops sell. Other items
        // may leave both at any value.
        if (row.Type == ItemType::Normal && (row.Rarity < 1 || row.Rarity > 3))
            findings.AtRow(k_itemFile, index, "{}: a shop item of rarity {}, not 1 to 3", row.ID, row.Rarity);
        if (row.Type == ItemType::Normal && row.Price < 1)
            findings.AtRow(k_itemFile, index, "{}: price {}", row.ID, row.Price);
        CheckPicture(findings, k_itemFile, index, ItemSetting::GetSpriteAddress(row));
    }
    const auto& grounds = GroundSetting::Instance()->GroundDataList;
    for (const auto& row : grounds) {
        CheckPicture(findings, k_groundFile, IndexOf(grounds, row), GroundSetting::GetSpriteAddress(row));
        if (row.Price < 1)
            findings.AtRow(k_groundFile, IndexOf(grounds, row), "{}: price {}", row.ID, row.Price);
    }
    const auto& developments = DevelopmentLevelSetting::Instance()->DevelopmentLevelDataList;
    for (const auto& row : developments) {
        const std::size_t index = IndexOf(developments, row);
        if (!IsTown(row.ID))
            findings.AtRow(k_developmentFile, index, "no town {}", row.ID);
        // Matches the reach of ability kinds, which also counts development rows from level 1
        // upwards.
        if (row.Level < 1)
            findings.AtRow(k_developmentFile, index, "{} level {} is never reached", row.ID, row.Level);
        // As with facility levels, a lookup that ends at another row means that this town and
        // level pair is already taken.
        if (DevelopmentLevelSetting::Instance()->GetDevelopmentLevelData(row.ID, row.Level) != &row)
            findings.AtRow(k_developmentFile, index, "a second row for {} level {}", row.ID, row.Level);
        CheckPicture(findings, k_developmentFile, index, DevelopmentLevelSetting::GetSpriteAddress(row));
    }
    // The builder's own row check: values, names and owners of every ability.
    for (const auto& fault : App::InGame::Model::CheckAbilities()) {
        // The key is the text between the first space and the next colon: "row A12: bad value"
        // gives A12. Without a space the search starts at 0, since npos + 1 wraps around, and
        // without a colon the key runs to the end.
        const auto start = fault.find(' ') + 1;
        const auto end = fault.find(':', start);
        findings.AtKey(k_abilityFile, fault.substr(start, end - start), "{}", fault);
    }
    const auto& abilities = AbilitySetting::Instance()->AbilityDataList;
    // Repeated IDs are reported by index, because a search by key would stop at the first row with
    // that ID.
    std::set<std::string> seen;
    for (const auto& row : abilities)
        if (!seen.insert(row.ID).second)
            findings.AtRow(k_abilityFile, IndexOf(abilities, row), "{} is listed twice", row.ID);
}

void CheckSpecials(Findings& findings) {
    const auto& specials = SpecialSetting::Instance()->SpecialDataList;
    for (const auto& row : specials) {
        const std::size_t index = IndexOf(specials, row);
        CheckPicture(findings, k_specialFile, index, SpecialSetting::GetSpriteAddress(row));
        if (row.Price < 1)
            findings.AtRow(k_specialFile, index, "{}: price {}", row.ID, row.Price);
        // An absent cell reads as empty text, so the cases below can ask for the first cell
        // without testing the size.
        const auto first = [&](const std::vector<std::string>& cells) { return cells.empty() ? "" : cells[0]; };
        // The kind of a special decides which column holds its parameters and what they may be, so
        // each case tests only what its kind uses.
        switch (row.Type) {
        case SpecialType::BuyToken:
            if (!ParseEnum<App::InGame::Data::TokenType>(first(row.TypeTargetValues)))
                findings.AtRow(k_specialFile, index, "{}: TypeTargetValues[0] is not a token", row.ID);
            break;
        case SpecialType::BuyResource:
            if (!ParseEnum<App::InGame::Data::ResourceType>(first(row.TypeTargetValues)))
                findings.AtRow(k_specialFile, index, "{}: TypeTargetValues[0] is not a resource", row.ID);
            break;
        case SpecialType::Capsule_ID:
            CheckList(findings, k_specialFile, index, "TypeTargetValues", row.TypeTargetValues, "a facility",
                      IsFacility);
            // CheckList accepts an empty list, but a capsule needs something to deal.
            if (row.TypeTargetValues.empty())
                findings.AtRow(k_specialFile, index, "{}: a capsule without facilities", row.ID);
            break;
        case SpecialType::Capsule_Rarity: {
            const std::string value = first(row.TypeValues);
            // Exactly one digit from 1 to 4 passes: "3" is fine, while "5", "12" and an empty cell
            // are reported. CheckShopPool reads the same cell as a number.
            if (value.empty() || value.find_first_not_of("1234") != std::string::npos || value.size() != 1)
                findings.AtRow(k_specialFile, index, "{}: TypeValues[0] \"{}\" is not a rarity", row.ID, value);
            break;
        }
        case SpecialType::RandomItem:
        case SpecialType::AddCharacter:
            findings.AtRow(k_specialFile, index, "{}: a {} special does nothing in a run", row.ID, EnumName(row.Type));
            break;
        default:
            break;
        }
        // Both buying kinds keep their count in TypeValues[0], so the test stands after the switch
        // and serves the two of them. atoi gives 0 for text that does not begin with a number, so
        // such a cell is reported like a 0.
        if ((row.Type == SpecialType::BuyToken || row.Type == SpecialType::BuyResource) &&
            (row.TypeValues.empty() || std::atoi(row.TypeValues[0].c_str()) < 1))
            findings.AtRow(k_specialFile, index, "{}: TypeValues[0] is not a positive count", row.ID);
    }
}

void CheckLevels(Findings& findings) {
    const auto& towns = TownSetting::Instance()->TownDataList;
    for (const auto& row : towns) {
        const std::size_t index = IndexOf(towns, row);
        // The ID has to be a name of the TownType enum. MaxCount is refused separately, as it is
        // no town even where it parses.
        if (!ParseEnum<TownType>(row.ID) || row.ID == "MaxCount")
            findings.AtRow(k_townFile, index, "{} is not one of the towns that the saves know", row.ID);
        CheckList(findings, k_townFile, index, "ItemIDList", row.ItemIDList, "an item", IsItem);
        CheckList(findings, k_townFile, index, "IgnoreFacilityList", row.IgnoreFacilityList, "a facility", IsFacility);
        CheckList(findings, k_townFile, index, "IgnoreItemList", row.IgnoreItemList, "an item", IsItem);
        CheckList(findings, k_townFile, index, "IgnoreCapsuleList", row.IgnoreCapsuleList, "a special", IsSpecial);
        CheckPicture(findings, k_townFile, index, TownSetting::GetSpriteAddress(row));
    }
    // The reverse of the test above: these towns must have a row. With no row there is no line to
    // point at, so the finding names the file.
    for (const auto town : {"OfficeTown", "ResourceTown", "MerchantTown", "RobotTown", "LuckyTown"})
        if (!IsTown(town))
            findings.InFile(k_townFile, "no row for the town {}", town);

    const auto& levels = LevelSetting::Instance()->LevelDataList;
    const auto& stages = *StageSetting::Instance();
    for (const auto& row : levels) {
        const std::size_t index = IndexOf(levels, row);
        CheckList(findings, k_levelFile, index, "ItemIDList", row.ItemIDList, "an item", IsItem);
        CheckList(findings, k_levelFile, index, "IgnoreTownList", row.IgnoreTownList, "a town", IsTown);
        CheckList(findings, k_levelFile, index, "IgnoreFacilityList", row.IgnoreFacilityList, "a facility", IsFacility);
        CheckList(findings, k_levelFile, index, "IgnoreItemList", row.IgnoreItemList, "an item", IsItem);
        CheckList(findings, k_levelFile, index, "IgnoreCapsuleList", row.IgnoreCapsuleList, "a special", IsSpecial);
        CheckPicture(findings, k_levelFile, index, LevelSetting::GetSpriteAddress(row));
        // Counts the stage rows that the level's StageIndex selects. Only challenges have a least
        // number here, which is ten.
        const int count = stages.StageCount(row.StageIndex);
        if (row.Type == GameLevelType::Challenge && count < 10)
            findings.AtRow(k_levelFile, index, "{}: a challenge needs ten stage rows, not {}", row.ID, count);
        // Looks only at earlier rows, so that two levels sharing a StageIndex give one finding, at
        // the later row. If three levels share it, the third row gives two.
        for (const auto& other : levels)
            if (&other < &row && other.StageIndex == row.StageIndex)
                findings.AtRow(k_levelFile, index, "{} shares its stage rows with {}", row.ID, other.ID);
    }
    for (const auto level : {"Tutorial", "Level1", "Challenge"})
        if (!LevelSetting::Instance()->GetLevelData(level))
            findings.InFile(k_levelFile, "no row for the level {}", level);

    for (const auto& row : stages.StageDataList) {
        const std::size_t index = IndexOf(stages.StageDataList, row);
        if (row.TargetAmount < 1 || row.TimeLimit < 1)
            findings.AtRow(k_stageFile, index, "target {} in {} seconds", row.TargetAmount, row.TimeLimit);
        // Stage rows are tied to levels by number: the Level of a stage row has to equal the
        // StageIndex of some level, or nothing plays it.
        if (std::ranges::none_of(levels, [&](const auto& level) { return level.StageIndex == row.Level; }))
            findings.AtRow(k_stageFile, index, "no level plays the stage rows of Level {}", row.Level);
    }
}

void CheckSingleValues(Findings& findings) {
    const auto& game = *GameSetting::Instance();
    // The index into this list is the rarity, so four entries cover 0 to 3. A longer list passes.
    if (game.RandomItemRarityWeight.size() < 4)
        findings.InFile(k_gameFile, "RandomItemRarityWeight needs one weight per rarity 0 to 3");
    // The size is tested first, and both more and fewer than three payouts are reported.
    if (game.RewordStagingCoinCountList.size() != 3 || !std::ranges::is_sorted(game.RewordStagingCoinCountList))
        findings.InFile(k_gameFile, "RewordStagingCoinCountList needs three rising payouts");
    const auto& shop = *ShopSetting::Instance();
    // Must be exactly five, because CheckShopPool walks the whole list and takes each index as a
    // rarity.
    if (shop.CapsuleRarityWeight.size() != 5)
        findings.InFile(k_shopFile, "CapsuleRarityWeight needs one weight per rarity 0 to 4");
    if (shop.LotteryItemCount > 4)
        findings.InFile(k_shopFile, "the fallback items cover four item slots, not {}", shop.LotteryItemCount);
    const auto& tiles = *TileSetting::Instance();
    // An empty DefaultGroundID is allowed and means that there is no ID to look up.
    if (!tiles.DefaultGroundID.empty() && !GroundSetting::Instance()->FindGroundData(tiles.DefaultGroundID))
        findings.InFile(k_tileFile, "DefaultGroundID {} is not a ground", tiles.DefaultGroundID);
    // Named by the rules themselves.
    for (const auto item : {"BrokenGoldBall", "BrokenGoldPickaxe", "MeltedDryIce", "GoldenPipe", "Leftovers"})
        if (!IsItem(item))
            findings.InFile(k_itemFile, "no row for the item {}, which the rules name", item);
    for (const auto facility : {"EmptyHouse", "WildCard"})
        if (!IsFacility(facility))
            findings.InFile(k_facilityFile, "no row for the facility {}, which the rules name", facility);
}

} // namespace

// The five groups share nothing but findings, so their order decides only the order of the printed
// lines.
void CheckReferences(Findings& findings) {
    CheckFacilities(findings);
    CheckOwners(findings);
    CheckSpecials(findings);
    CheckLevels(findings);
    CheckSingleValues(findings);
}

} // namespace Torv::Content
