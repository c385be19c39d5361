/*
 * Reports town and level pairs whose deals, shop slots or prices would run short. CheckPools walks
 * the pairs that can be played together and gives each to three checks: facilities to deal, shop
 * stock, and prices against discounts. These build on DrawableFacilities and ReachableItems, which
 * apply the ignore lists of both the town and the level. The same two functions and FindAbility
 * also serve the check of ability kinds, so a change to what counts as reachable moves both
 * results. The checks only read the settings, which must be loaded.
 */
#include "Checks.h"
#include "core/common/IEnumerableExtensions.h"

namespace Torv::Content {
namespace {

/// Enough for a deal of three and a re-draw that may not repeat it.
constexpr int k_leastPerRarity = 6;
constexpr int k_leastSpecials = 6;
constexpr int k_leastGrounds = 3;
constexpr int k_leastItemsPerRarity = 3;
/// The special level that prices every slot from 1 to 11.
constexpr std::string_view k_randomPriceLevel = "Special3";
/// The special level that deals nothing but one facility.
constexpr std::string_view k_singleFacilityLevel = "Special5";

// A rarity counts as dealt as soon as one of its weights is positive. An empty list counts as
// never dealt.
bool HasWeight(const std::vector<int>& weights) {
    return std::ranges::any_of(weights, [](int weight) { return weight > 0; });
}

std::string Place(const TownData& town, const LevelData& level) {
    return fmt::format("{} in {}", level.ID, town.ID);
}

// The member pointers choose the pair of columns to search, so that one function serves items and
// capsules. Being named by either the town or the level is enough.
bool IsIgnored(const TownData& town, const LevelData& level, const std::vector<std::string> TownData::* townList,
               const std::vector<std::string> LevelData::* levelList, const std::string& id) {
    return Core::Contains(town.*townList, id) || Core::Contains(level.*levelList, id);
}

/// The most that held items can take off a price.
int GreatestDiscount(const TownData& town, const LevelData& level) {
    // Discounts add up over the items, as if a player held all of them: values of 2 and 1 on two
    // items give 3. Negative values count as 0, so they cannot hide the effect of another item.
    int discount = 0;
    for (const ItemData* item : ReachableItems(town, level))
        for (const auto& id : item->AbilityIDList)
            if (const auto* ability = FindAbility(id);
                ability && ability->Type == AbilityType::Item_ShopPriceDown && !ability->TypeValues.empty())
                discount += std::max(0, std::atoi(ability->TypeValues[0].c_str()));
    return discount;
}

void CheckFacilityPool(Findings& findings, const TownData& town, const LevelData& level) {
    // A level with one facility to deal can never reach the least count per rarity, so it is left
    // out.
    if (level.ID == k_singleFacilityLevel)
        return;
    const auto& game = *GameSetting::Instance();
    const auto pool = DrawableFacilities(town, level);
    const std::vector<int>* weights[] = {&game.RarityWeight1, &game.RarityWeight2, &game.RarityWeight3,
                                         &game.RarityWeight4};
    for (int rarity = 1; rarity <= 4; ++rarity) {
        // Forced-rare slots deal rarity 3, and now and then 4.
        if (!HasWeight(*weights[rarity - 1]) && rarity < 3)
            continue;
        const auto count = std::ranges::count(pool, rarity, &FacilityData::Rarity);
        if (count < k_leastPerRarity)
            findings.InFile(k_facilityFile, "{} deals {} facilities of rarity {}, fewer than {}", Place(town, level),
                            count, rarity, k_leastPerRarity);
    }
}

void CheckShopPool(Findings& findings, const TownData& town, const LevelData& level) {
    const auto& shop = *ShopSetting::Instance();
    const auto& specials = SpecialSetting::Instance()->SpecialDataList;
    const auto pool = DrawableFacilities(town, level);
    // Counts the specials that this pair may offer, without the level-up, for the comparison with
    // k_leastSpecials after the loop.
    int offered = 0;
    for (const auto& special : specials) {
        if (IsIgnored(town, level, &TownData::IgnoreCapsuleList, &LevelData::IgnoreCapsuleList, special.ID))
            continue;
        offered += special.Type == SpecialType::RandomLevelUP ? 0 : 1;
        // The pool holds pointers into the facility table, so Contains compares addresses. A
        // facility passes only if it exists, has the rarity asked for and can be drawn in this
        // pair.
        const auto canDeal = [&](const std::string& id, int rarity) {
            const auto* row = FacilitySetting::Instance()->FindFacilityData(id);
            return row && row->Rarity == rarity && Core::Contains(pool, row);
        };
        // Here the index is the rarity itself, starting at 0, unlike in the weight lists for
        // facilities and items. A capsule needs a facility for each rarity that has a positive
        // weight.
        for (int rarity = 0; rarity < std::ssize(shop.CapsuleRarityWeight); ++rarity) {
            if (shop.CapsuleRarityWeight[rarity] <= 0 || special.Type != SpecialType::Capsule_ID)
                continue;
            if (std::ranges::none_of(special.TypeTargetValues, [&](const auto& id) { return canDeal(id, rarity); }))
                findings.AtKey(k_specialFile, special.ID, "{} in {} has no facility of rarity {}", special.ID,
                               Place(town, level), rarity);
        }
        // This kind names its one rarity in TypeValues[0], so a single drawable facility of that
        // rarity is enough.
        if (special.Type == SpecialType::Capsule_Rarity && !special.TypeValues.empty()) {
            const int rarity = std::atoi(special.TypeValues[0].c_str());
            if (std::ranges::count(pool, rarity, &FacilityData::Rarity) == 0)
                findings.AtKey(k_specialFile, special.ID, "{} in {} has no facility of rarity {}", special.ID,
                               Place(town, level), rarity);
        }
    }
    if (offered < k_leastSpecials)
        findings.InFile(k_specialFile, "{} offers {} specials besides the level-up, fewer than {}", Place(town, level),
                        offered, k_leastSpecials);
    if (const auto grounds = GroundSetting::Instance()->GroundDataList.size(); grounds < k_leastGrounds)
        findings.InFile(k_groundFile, "{} grounds, fewer than {}", grounds, k_leastGrounds);

    const std::vector<int>* itemWeights[] = {&shop.ItemRarityWeight1, &shop.ItemRarityWeight2, &shop.ItemRarityWeight3};
    for (int rarity = 1; rarity <= 3; ++rarity) {
        if (!HasWeight(*itemWeights[rarity - 1]))
            continue;
        // Only Normal items are counted, since ReachableItems treats just these as drawn; others
        // come in through the item lists of a town or level.
        const auto count = std::ranges::count_if(ItemSetting::Instance()->ItemDataList, [&](const ItemData& row) {
            return row.Type == ItemType::Normal && row.Rarity == rarity &&
                   !IsIgnored(town, level, &TownData::IgnoreItemList, &LevelData::IgnoreItemList, row.ID);
        });
        if (count < k_leastItemsPerRarity)
            findings.InFile(k_itemFile, "{} sells {} items of rarity {}, fewer than {}", Place(town, level), count,
                            rarity, k_leastItemsPerRarity);
    }
}

void CheckPrices(Findings& findings, const TownData& town, const LevelData& level) {
    const int discount = GreatestDiscount(town, level);
    const auto check = [&](const std::string& file, const std::string& id, int price) {
        if (level.ID == k_randomPriceLevel)
            price = 1;
        // A price equal to the discount is reported too, because nothing would be left to pay:
        // with a discount of 3, a price of 3 is a problem and a price of 4 is not.
        if (price <= discount)
            findings.AtKey(file, id, "{} costs {} in {}, where items take off up to {}", id, price, Place(town, level),
                           discount);
    };
    if (level.ID == k_randomPriceLevel) {
        // The lowest slot costs 1, so a discount of 1 already makes it free. One finding for the
        // level stands for all its slots, and the prices in the tables are not compared.
        if (discount >= 1)
            findings.AtKey(k_levelFile, level.ID,
                           "{} prices slots from 1, and items take off up to {}: ignore the discounting items",
                           Place(town, level), discount);
        return;
    }
    for (const auto& row : ItemSetting::Instance()->ItemDataList)
        if (row.Type == ItemType::Normal &&
            !IsIgnored(town, level, &TownData::IgnoreItemList, &LevelData::IgnoreItemList, row.ID))
            check(k_itemFile, row.ID, row.Price);
    for (const auto& row : SpecialSetting::Instance()->SpecialDataList)
        if (!IsIgnored(town, level, &TownData::IgnoreCapsuleList, &LevelData::IgnoreCapsuleList, row.ID))
            check(k_specialFile, row.ID, row.Price);
    // Grounds have no ignore list here, so each one is checked for each pair.
    for (const auto& row : GroundSetting::Instance()->GroundDataList)
        check(k_groundFile, row.ID, row.Price);
}

} // namespace

// The result points into the loaded facility table. It stays valid only while that table is
// neither reloaded nor changed.
std::vector<const FacilityData*> DrawableFacilities(const TownData& town, const LevelData& level) {
    std::vector<const FacilityData*> pool;
    for (const auto& row : FacilitySetting::Instance()->FacilityDataList)
        if (row.Weight > 0 && !Core::Contains(town.IgnoreFacilityList, row.ID) &&
            !Core::Contains(level.IgnoreFacilityList, row.ID))
            pool.push_back(&row);
    return pool;
}

std::vector<const ItemData*> ReachableItems(const TownData& town, const LevelData& level) {
    std::vector<const ItemData*> items;
    for (const auto& row : ItemSetting::Instance()->ItemDataList) {
        // The ignore lists stop an item from being drawn, not from being given: an item in both
        // IgnoreItemList and ItemIDList is still reachable. Each table row is added at most once,
        // so GreatestDiscount does not count an item twice.
        const bool isDrawn = row.Type == ItemType::Normal &&
                             !IsIgnored(town, level, &TownData::IgnoreItemList, &LevelData::IgnoreItemList, row.ID);
        if (isDrawn || Core::Contains(town.ItemIDList, row.ID) || Core::Contains(level.ItemIDList, row.ID))
            items.push_back(&row);
    }
    return items;
}

// Gives null for an unknown ID, which callers have to test.
const AbilityData* FindAbility(std::string_view id) {
    return AbilitySetting::Instance()->FindAbilityData(id);
}

void CheckPools(Findings& findings) {
    for (const auto& town : TownSetting::Instance()->TownDataList) {
        for (const auto& level : LevelSetting::Instance()->LevelDataList) {
            // A level that excludes the town is never played there, so a shortage in that pair
            // would be a false finding.
            if (Core::Contains(level.IgnoreTownList, town.ID))
                continue;
            CheckFacilityPool(findings, town, level);
            CheckShopPool(findings, town, level);
            CheckPrices(findings, town, level);
        }
    }
}

} // namespace Torv::Content
