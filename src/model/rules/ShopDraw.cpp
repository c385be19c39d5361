/*
 * Fills the shop's slots with items, specials and grounds, and also draws single items outside the
 * shop. Candidates are first cut down by the exclusion lists and by what is already held; then
 * each slot either keeps its previous content or takes a row out of its pool, so that a row is
 * drawn once at most. Items are drawn by rarity, the other two kinds uniformly. Slots are matched
 * with the previous shop by position.
 */
#include "model/rules/ShopDraw.h"

#include "core/settings/GroundSetting.h"
#include "core/settings/ShopSetting.h"
#include "model/items/ItemManager.h"
#include "model/rules/BoardQueries.h"
#include "model/rules/Pools.h"
#include "model/rules/RandomManager.h"

namespace Torv::App::InGame::Model::GameLogicUtility {
namespace {

using Slots = std::vector<ShopItemData>;
using ItemPool = std::vector<const ItemSetting::ItemData*>;

/// By item slot, repeating.
constexpr std::array k_fallbackItemIDs{"BrokenGoldBall", "BrokenGoldPickaxe", "MeltedDryIce", "BrokenGoldBall"};

// Prices a freshly drawn row. In Special3 the table price gives way to 1 plus a draw from 0 to 10,
// so 1 to 11. That draw advances AbilityRandom once for each new slot, and on other levels the
// generator is not touched. Kept slots do not pass through here and so keep their old price.
template <class Row>
ShopItemData NewSlot(const Row& row) {
    const PlayData& play = *PlayData::Instance();
    const int price =
        play.GameLevelID == "Special3" ? 1 + RandomManager::Instance().NextInt_AbilityRandom(0, 11) : row.Price;
    return {row.ID, SaturatingSubtract(price, play.ShopPriceDown)};
}

// Compares IDs over the whole list, so a row held in one slot is kept out of the draw for every
// other slot.
bool IsHeld(const Slots& slots, const std::string& id) {
    return std::ranges::any_of(slots, [&](const ShopItemData& slot) { return slot.IsHold && slot.ID == id; });
}

ItemPool EligibleItems(const ItemManager& held) {
    const auto& town = Pools::CurrentTown();
    const auto& level = Pools::CurrentLevel();
    return FindRows(ItemSetting::Instance()->ItemDataList, [&](const auto& row) {
        return row.Type == ItemType::Normal && !Contains(town.IgnoreItemList, row.ID) &&
               !Contains(level.IgnoreItemList, row.ID) && !held.FindItemByID(row.ID);
    });
}

/// Null only for an empty pool.
const ItemSetting::ItemData* DrawItem(const ItemPool& pool, const std::vector<int>& rarityWeights) {
    XorShiftRandom& random = RandomManager::Instance().ItemSelectRandom;
    const int rarity = RandomExtensions::WeightedRandom(rarityWeights, random);
    // When the pool has no row of the drawn rarity, the choice falls back to the pool as a whole.
    // With only rarity 1 left and a 3 drawn, the result is one of the rarity 1 rows.
    if (const auto* row = RandomExtensions::Random(Pools::OfRarity(pool, rarity), random))
        return row;
    return RandomExtensions::Random(pool);
}

Slots DrawItemSlots(const ItemManager& held, const Slots& previous, const std::vector<std::string>& ignored) {
    const ShopSetting& shop = *ShopSetting::Instance();
    auto pool = Pools::Filter(EligibleItems(held), [&](const auto* row) {
        return !Contains(ignored, row->ID) && !IsHeld(previous, row->ID);
    });
    // The position is the rarity. Rarities 0 and 4 have no weight of their own, though a row of
    // such a rarity can still come out of the fallback pick in DrawItem.
    const std::vector<int> weights{0, Pools::StageWeight(shop.ItemRarityWeight1),
                                   Pools::StageWeight(shop.ItemRarityWeight2),
                                   Pools::StageWeight(shop.ItemRarityWeight3), 0};
    Slots slots;
    for (int i = 0; i < shop.LotteryItemCount; ++i) {
        // A held slot survives only while the player does not own the item; once it is owned, the
        // slot is drawn again like the others.
        if (i < std::ssize(previous) && previous[i].IsHold && !held.FindItemByID(previous[i].ID)) {
            slots.push_back(previous[i]);
            continue;
        }
        const auto* row = DrawItem(pool, weights);
        // Taking the row out keeps later slots from offering it too. For a null row this removes
        // nothing.
        std::erase(pool, row);
        // Slots 0 and 3 share a fallback, and slot 5 wraps round to entry 1. A fallback is not
        // checked against the owned items or the other slots, so it can appear more than once.
        const char* fallbackID = k_fallbackItemIDs[static_cast<size_t>(i) % k_fallbackItemIDs.size()];
        if (!row)
            row = ItemSetting::Instance()->FindItemData(fallbackID);
        if (row)
            slots.push_back(NewSlot(*row));
        else
            Log::Error("The master data has no fallback item {}", fallbackID);
    }
    return slots;
}

/// Specials and grounds: uniform picks, where a row that fails canOffer is dropped and the slot drawn again.
template <class Row, class Test>
Slots DrawUniformSlots(std::vector<const Row*> pool, int slotCount, const Slots& previous, bool isRelottery,
                       Test canOffer) {
    // Held rows leave the pool before the first pick. Otherwise an early slot could take the row
    // that a later slot is about to keep.
    std::erase_if(pool, [&](const Row* row) { return IsHeld(previous, row->ID); });
    Slots slots;
    for (int i = 0; i < slotCount; ++i) {
        if (i < std::ssize(previous) && (previous[i].IsHold || (isRelottery && previous[i].IsSoldOut))) {
            slots.push_back(previous[i]);
            continue;
        }
        // A drawn row is erased whether or not it is accepted, so the loop ends at the latest when
        // the pool is empty and the pick returns null. The slot is then skipped, and the list
        // comes out shorter than slotCount.
        while (const Row* row = RandomExtensions::Random(pool, RandomManager::Instance().ItemSelectRandom)) {
            std::erase(pool, row);
            if (canOffer(*row)) {
                slots.push_back(NewSlot(*row));
                break;
            }
        }
    }
    return slots;
}

} // namespace

std::shared_ptr<ShopData> ShopLottery(GameLogicContext& context, const ShopData* shopData, bool isRelottery,
                                      const std::vector<std::string>& ignoreItemIDs,
                                      const std::vector<std::string>& ignoreSpecialIDs,
                                      const std::vector<std::string>& ignoreGroundIDs) {
    const ShopSetting& setting = *ShopSetting::Instance();
    // Without a previous shop the lists are empty, so nothing counts as held or sold out.
    const ShopData previous = shopData ? *shopData : ShopData{};
    // A random level-up is a candidate only while some facility on the board can still rise.
    const auto specials = FindRows(SpecialSetting::Instance()->SpecialDataList, [&](const auto& row) {
        return !Contains(Pools::CurrentTown().IgnoreCapsuleList, row.ID) &&
               !Contains(Pools::CurrentLevel().IgnoreCapsuleList, row.ID) && !Contains(ignoreSpecialIDs, row.ID) &&
               (row.Type != SpecialType::RandomLevelUP || CanFacilityLevelUp(context));
    });
    const auto grounds = FindRows(GroundSetting::Instance()->GroundDataList,
                                  [&](const auto& row) { return !Contains(ignoreGroundIDs, row.ID); });
    const auto hasTile = [&](const auto& row) { return !PlaceableGroundTileIndex(row.ID, context.Tiles).empty(); };

    auto shop = std::make_shared<ShopData>();
    // The three lists share ItemSelectRandom, so their order is part of the result: swapping two
    // of them would give a different shop for the same seed.
    shop->ItemDataList = DrawItemSlots(*context.ItemManager, previous.ItemDataList, ignoreItemIDs);
    shop->SpecialDataList = DrawUniformSlots(specials, setting.LotterySpecialCount, previous.SpecialDataList,
                                             isRelottery, [](const auto&) { return true; });
    shop->GroundDataList =
        DrawUniformSlots(grounds, setting.LotteryGroundCount, previous.GroundDataList, isRelottery, hasTile);
    shop->TokenPrice = previous.TokenPrice;
    return shop;
}

std::string ItemLottery(const ItemManager& itemManager, const std::vector<int>& itemRarityWeight) {
    // An exhausted pool gives the first fallback ID, which the manager may already hold.
    const auto* row = DrawItem(EligibleItems(itemManager), itemRarityWeight);
    return row ? row->ID : k_fallbackItemIDs.front();
}

} // namespace Torv::App::InGame::Model::GameLogicUtility
