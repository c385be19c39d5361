/*
 * Deals the facility cards offered as a choice and picks random replacement facilities.
 * FacilityLottery filters the eligible rows, then fills the slots in order, carrying held cards
 * over and taking the others from a Dealer, which draws a rarity first and then a row of that
 * rarity. Each card lists the tiles it can go on, and UpdateFacilityChoiceData repeats that scan
 * for cards already dealt. Deals use FacilitySelectRandom and replacements use AbilityRandom, so
 * neither shifts the other's sequence.
 */
#include "model/rules/FacilityDraw.h"

#include "core/settings/FacilityGroupSetting.h"
#include "core/settings/GameSetting.h"
#include "model/board/LandTile.h"
#include "model/rules/BoardQueries.h"
#include "model/rules/Pools.h"
#include "model/rules/RandomManager.h"

namespace Torv::App::InGame::Model::GameLogicUtility {
namespace {

constexpr int k_highestRarity = 4;

// Rebuilds both lists from nothing. They grow together, so entry i of the statuses belongs to
// entry i of the positions.
void ScanTiles(ChoiceFacilityData& card, const TileGrid& tiles) {
    card.PlaceableTileIndex.clear();
    card.PlacedFacilityStatus.clear();
    for (LandTile* tile : tiles) {
        if (!tile->IsPlaceableFacility(card.ID))
            continue;
        card.PlaceableTileIndex.push_back(tile->Position);
        card.PlacedFacilityStatus.push_back(tile->FacilityPlaceTest(card.ID));
    }
}

/// Each point of rate-up adds a tenth of the weight.
int RaiseWeight(int weight, int rateUp) {
    // A weight of 50 with a rate-up of 3 becomes 50 + 150 / 10 = 65; a rate-up of 0 changes
    // nothing.
    return SaturatingAdd(weight, RoundToInt(static_cast<float>(SaturatingMultiply(weight, rateUp)) / 10.0f));
}

/// Deals the fresh cards of one deal from a shrinking pool.
class Dealer {
public:
    // The pool is the dealer's own to shrink, but the grid is held by reference and must outlive
    // it.
    Dealer(Pools::FacilityPool pool, const TileGrid& tiles) : m_pool(std::move(pool)), m_tiles(tiles) {}

    bool IsExhausted() const { return m_pool.empty(); }

    /// Null when nothing that is left can be placed.
    std::shared_ptr<ChoiceFacilityData> Deal(bool skipsRarity1) {
        while (!IsExhausted()) {
            const auto* row = DrawRow(skipsRarity1);
            if (!row)
                break;
            // The row leaves the pool whether or not it can be placed, so no row is dealt twice
            // and the loop must end.
            std::erase(m_pool, row);
            if (auto card = GetChoiceFacilityData(row->ID, m_tiles); card && !card->PlaceableTileIndex.empty())
                return card;
        }
        return nullptr;
    }

private:
    /// Only a generator stuck at 0 misses a rarity that has rows and weight this often.
    static constexpr int k_maxAttempts = 100'000;

    const FacilitySetting::FacilityData* DrawRow(bool skipsRarity1) {
        for (int attempt = 0; attempt < k_maxAttempts; ++attempt) {
            // Forced attempts run out by themselves, whether they hit or miss.
            const bool isForced = m_forcedAttempts < m_play.NextRareFacilityCount;
            // The count runs across the whole deal, not per card: with NextRareFacilityCount at 2,
            // the first two attempts are forced even if both serve the same slot.
            m_forcedAttempts += isForced ? 1 : 0;
            const auto weights = RarityWeights(skipsRarity1, isForced);
            // When no row left in the pool can match these weights, further attempts are pointless
            // and the fallback below takes over.
            if (!isForced && !CanHit(weights))
                break;
            const int rarity = RandomExtensions::WeightedRandom(weights, m_random);
            if (const auto* row = Pools::DrawByWeight(Pools::OfRarity(m_pool, rarity), m_random))
                return row;
        }
        // The fallback ignores the rarity weights and draws from rarities 1 to 4 together by row
        // weight, so rarity 1 can come up here even when it was to be skipped.
        const auto isDrawable = [](const auto* row) { return row->Rarity >= 1 && row->Rarity <= k_highestRarity; };
        return Pools::DrawByWeight(Pools::Filter(m_pool, isDrawable), m_random);
    }

    std::vector<int> RarityWeights(bool skipsRarity1, bool isForced) const {
        // Weights are indexed by rarity, and index 0 is unused. This case allows rarity 3 alone
        // and comes before the forced weights, which favour rarity 3 over 4 by 1000 to 1.
        if (m_play.RareFacilityFirstLottery >= 1)
            return {0, 0, 0, 100, 0};
        if (isForced)
            return {0, 0, 0, 1000, 1};
        const GameSetting& game = *GameSetting::Instance();
        // Rarities 3 and 4 gain from both rate-ups. With values of 2 and 3, a weight of 10 becomes
        // 10 + 50 / 10 = 15.
        const int highRateUp = SaturatingAdd(m_play.RarityRateUpValue2, m_play.RarityRateUpValue3);
        std::vector<int> weights{0, Pools::StageWeight(game.RarityWeight1),
                                 RaiseWeight(Pools::StageWeight(game.RarityWeight2), m_play.RarityRateUpValue2),
                                 RaiseWeight(Pools::StageWeight(game.RarityWeight3), highRateUp),
                                 RaiseWeight(Pools::StageWeight(game.RarityWeight4), highRateUp)};
        // Rarity 1's share moves to rarity 2 and is not lost: {0, 60, 30, 8, 2} becomes {0, 0, 90,
        // 8, 2}.
        if (skipsRarity1)
            weights[2] = SaturatingAdd(weights[2], std::exchange(weights[1], 0));
        return weights;
    }

    /// Weights that are all 0 draw the highest rarity.
    bool CanHit(const std::vector<int>& weights) const {
        const bool isAllZero = std::ranges::all_of(weights, [](int weight) { return weight <= 0; });
        return std::ranges::any_of(m_pool, [&](const auto* row) {
            if (row->Rarity < 1 || row->Rarity > k_highestRarity)
                return false;
            return isAllZero ? row->Rarity == k_highestRarity : weights[static_cast<size_t>(row->Rarity)] > 0;
        });
    }

    Pools::FacilityPool m_pool;
    const TileGrid& m_tiles;
    const PlayData& m_play = *PlayData::Instance();
    XorShiftRandom& m_random = RandomManager::Instance().FacilitySelectRandom;
    int m_forcedAttempts = 0;
};

} // namespace

FacilityDeal FacilityLottery(GameLogicContext& context, const FacilityDeal& choiceDatas, bool isRelottery,
                             const std::vector<std::string>& ignoreFacilityIDs) {
    const PlayData& play = *PlayData::Instance();
    // This level bypasses the pool, the holds and the slot count. The three entries point to one
    // and the same card.
    if (play.GameLevelID == "Special5")
        return FacilityDeal(3, GetChoiceFacilityData("EmptyHouse", context.Tiles));

    std::vector<std::string> ignored = ignoreFacilityIDs;
    if (!FindFacilitysByID(context, "WildCard").empty())
        ignored.emplace_back("WildCard");
    // Every card of the previous deal is barred from the fresh draws, held ones included, so a
    // held card cannot appear a second time.
    for (const auto& card : choiceDatas)
        ignored.push_back(card->ID);
    const auto isWanted = [&](const auto* row) { return !Contains(ignored, row->ID); };
    Dealer dealer(Pools::Filter(Pools::EligibleFacilities(), isWanted), context.Tiles);

    FacilityDeal deal;
    const int slotCount = GameSetting::Instance()->LotteryFacilityCount;
    for (int slot = 0; slot < slotCount && !dealer.IsExhausted(); ++slot) {
        std::shared_ptr<ChoiceFacilityData> card;
        if (slot < std::ssize(choiceDatas) && choiceDatas[slot]->IsHold) {
            // A held card is built anew, so its tiles match the present board; the hold flag has
            // to be set again.
            card = GetChoiceFacilityData(choiceDatas[slot]->ID, context.Tiles);
            card->IsHold = true;
        } else {
            // Rarity 1 is skipped for the last slot of a re-draw only, which is slot 2 when there
            // are three.
            card = dealer.Deal(isRelottery && play.FacilityRelotteryRare2 >= 1 && slot == slotCount - 1);
        }
        // Nothing placeable is left, so the deal ends with fewer cards than slots.
        if (!card)
            break;
        deal.push_back(std::move(card));
    }
    return deal;
}

std::shared_ptr<ChoiceFacilityData> GetChoiceFacilityData(const std::string& facilityID, const TileGrid& tiles) {
    if (facilityID.empty())
        return nullptr;
    auto card = std::make_shared<ChoiceFacilityData>();
    card->ID = facilityID;
    // A card that fits nowhere is still returned, with empty lists; Deal does its own check for
    // that.
    ScanTiles(*card, tiles);
    return card;
}

const FacilityDeal& UpdateFacilityChoiceData(const FacilityDeal& choiceDatas, const TileGrid& tiles) {
    // The cards are changed in place, so other holders of them see the new tiles, and the hold
    // flags stay as they were.
    for (const auto& card : choiceDatas)
        ScanTiles(*card, tiles);
    return choiceDatas;
}

std::string FacilityRandomChangeLottery(bool isRare) {
    const auto& excluded = FacilityGroupSetting::Instance()->RandomChangeIgnoreFacilityGroup;
    const auto pool =
        Pools::Filter(Pools::EligibleFacilities(), [&](const auto* row) { return !Contains(excluded, row->ID); });
    // A copy, because the rare case below zeroes entries that must stay intact in the setting.
    std::vector<int> weights = GameSetting::Instance()->RandomChengeRarityWeight;
    if (isRare)
        weights.at(1) = weights.at(2) = 0;

    XorShiftRandom& random = RandomManager::Instance().AbilityRandom;
    const int rarity = RandomExtensions::WeightedRandom(weights, random);
    const auto* row = Pools::DrawByWeight(Pools::OfRarity(pool, rarity), random);
    // The rarity is drawn once, without a retry, so callers must expect an empty ID when no row of
    // that rarity can be drawn.
    return row ? row->ID : std::string();
}

} // namespace Torv::App::InGame::Model::GameLogicUtility
