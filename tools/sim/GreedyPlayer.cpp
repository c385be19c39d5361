/*
 * Scores every card on every tile it may take by one measure, multiples of the board's median
 * income, and plays the best gain. When the draw offers too little, it re-draws and scores again;
 * when the board is nearly full, it first merges two equal facilities. In the shop it buys until
 * nothing more is worth buying, then re-draws the slots a few times. Everything is read from
 * m_draw and m_shop, which the base class fills from the logic's answers. Capsules go through the
 * same scoring as draws, by way of m_draw.
 */
#include "GreedyPlayer.h"

#include "core/settings/FacilityLevelSetting.h"
#include "core/settings/FacilitySetting.h"

namespace Torv::Sim {
namespace {

using Board = Grid<TileData>;

/// What a worker loses between two works, walking and waiting.
constexpr double k_overheadSeconds = 1.5;
// Guesses, in typical facilities.
constexpr double k_worthPerAbilityRank = 0.35;
constexpr double k_worthPerDevelopmentPoint = 0.15;
constexpr double k_worthPerNeighbour = 0.02;
// Four times the plain value, as an ability with a range can reach the facilities next to it.
constexpr double k_worthPerNeighbourInRange = 0.08;
// In the unit of Placement::Gain. AnswerDraw tries a re-draw below this, yet still plays a smaller
// gain if nothing better comes.
constexpr double k_gainWorthKeeping = 1.2;

constexpr int k_maxRedraws = 3;
constexpr int k_maxShopRedraws = 2;
// With 25 tiles, merging starts at 23 occupied ones, which leave 2 empty.
constexpr int k_crowdedBelowEmptyTiles = 3;
/// A shop re-draw is pointless unless this much is left to spend.
constexpr int k_usualPrice = 5;

// Column by column. MergeWhenCrowded depends on the order only for which tile of a pair stays: the
// earlier one.
std::vector<Vec2Int> Occupied(const Board& board) {
    std::vector<Vec2Int> tiles;
    for (int x = 0; x < board.Width(); ++x)
        for (int y = 0; y < board.Height(); ++y)
            if (board.At(x, y).Facility)
                tiles.push_back({x, y});
    return tiles;
}

// Income per second, overhead included: a reward of 30 for 4.5 seconds of work gives 30 / 6 = 5.
// The overhead also keeps the divisor above zero.
double Income(const std::string& id, const FacilityStatus& status) {
    if (!FacilitySetting::Instance()->FindFacilityData(id)->IsWork)
        return 0;
    return status.WorkReward.convert_to<double>() / (status.WorkTime + k_overheadSeconds);
}

/// The median income of the paying facilities, and at least 1.
double TypicalIncome(const Board& board) {
    // Facilities that earn nothing are left out, or they would pull the median down.
    std::vector<double> incomes;
    for (const TileData& tile : board)
        if (const double income = tile.Facility ? Income(tile.Facility->ID, tile.Facility->Status) : 0; income > 0)
            incomes.push_back(income);
    std::ranges::sort(incomes);
    // Worth divides by this, so an empty board must not give zero. Of an even count the upper
    // middle value is taken: 2, 4, 6, 8 gives 6.
    return incomes.empty() ? 1 : std::max(1.0, incomes[incomes.size() / 2]);
}

// Counts the four sides, not the corners. Contains is tested before At, so a tile on the edge
// never reads outside the board.
int CountNeighbours(const Board& board, Vec2Int tile) {
    int count = 0;
    for (const Vec2Int step : {Vec2Int{0, -1}, {0, 1}, {-1, 0}, {1, 0}})
        count += board.Contains(tile + step) && board.At(tile + step).Facility ? 1 : 0;
    return count;
}

// Income 6 against a typical 4 gives 1.5. Rarity 2 at level 3 with an ability adds 6 * 0.35 = 2.1,
// two development points add 0.3, and three neighbours without a range add 0.06: 3.96 in all.
double Worth(const std::string& id, const FacilityStatus& status, int neighbours, double typicalIncome) {
    const auto& level = *FacilityLevelSetting::Instance()->FindFacilityLevelData(id, status.Level);
    const int abilityRank =
        level.AbilityIDList.empty() ? 0 : FacilitySetting::Instance()->GetFacilityRarity(id) * status.Level;
    const bool hasRange = level.AbilityRengeType != AbilityRengeType::None;
    return Income(id, status) / typicalIncome + abilityRank * k_worthPerAbilityRank +
           status.DevLevel * k_worthPerDevelopmentPoint +
           neighbours * (hasRange ? k_worthPerNeighbourInRange : k_worthPerNeighbour);
}

/// The dearest slot that passes the test; a higher price is taken to mean a better buy.
template <class Test>
std::optional<int> Dearest(const std::vector<ShopItemData>& slots, Test test) {
    // Only a strictly higher price replaces the best, so the first of equals wins: prices 3, 8, 8
    // give index 1. Empty when no slot passes.
    std::optional<int> best;
    for (int i = 0; i < std::ssize(slots); ++i)
        if (test(slots[i]) && (!best || slots[i].Price > slots[*best].Price))
            best = i;
    return best;
}

// Specials of other types are never bought by this player.
bool ImprovesBoard(const ShopItemData& special) {
    const SpecialType type = SpecialSetting::Instance()->FindSpecialData(special.ID)->Type;
    return type == SpecialType::Capsule_ID || type == SpecialType::Capsule_Rarity || type == SpecialType::RandomLevelUP;
}

} // namespace

// Empty when no placement has a gain above zero. Equal gains keep the first one found.
std::optional<GreedyPlayer::Placement> GreedyPlayer::BestPlacement() const {
    const Board& board = m_draw.CurrentTileDataList;
    const double typical = TypicalIncome(board);
    std::optional<Placement> best;
    for (int index = 0; index < std::ssize(m_draw.FacilityDataList); ++index) {
        const ChoiceFacilityData& card = *m_draw.FacilityDataList[index];
        for (size_t i = 0; i < card.PlaceableTileIndex.size(); ++i) {
            const Vec2Int tile = card.PlaceableTileIndex[i];
            const int neighbours = CountNeighbours(board, tile);
            // PlacedFacilityStatus runs parallel to PlaceableTileIndex, so the index i must be the
            // same for both.
            double gain = Worth(card.ID, card.PlacedFacilityStatus[i], neighbours, typical);
            if (const auto& old = board.At(tile).Facility) {
                // Replacing costs what stood there: 3.0 over 2.0 is a gain of 1.0, or 1.5 if both
                // have the same ID.
                gain -= Worth(old->ID, old->Status, neighbours, typical);
                // Workers are few, so one better facility beats one more facility.
                gain *= old->ID == card.ID ? 1.5 : 1.0;
            }
            if (gain > 0 && (!best || gain > best->Gain))
                best = {index, tile, gain};
        }
    }
    return best;
}

void GreedyPlayer::AnswerDraw() {
    MergeWhenCrowded();
    auto best = BestPlacement();
    for (int i = 0; i < k_maxRedraws && (!best || best->Gain < k_gainWorthKeeping); ++i) {
        // A re-draw needs a free one or a token. Without either, the best so far has to do.
        if (!m_draw.IsFreeRelottery && m_draw.RelotteryTokenCount <= 0)
            break;
        m_logic.ExecuteReLotteryFacility(m_draw.IsFreeRelottery);
        best = BestPlacement();
    }
    // Exactly one ExecuteUpgradeFacility closes the draw, on both branches. It is a skip only when
    // nothing gains.
    if (best)
        m_logic.ExecuteUpgradeFacility({false, best->Card, best->Tile});
    else
        m_logic.ExecuteUpgradeFacility({.IsSkip = true});
}

void GreedyPlayer::MergeWhenCrowded() {
    const Board& board = m_draw.CurrentTileDataList;
    const auto tiles = Occupied(board);
    if (m_draw.ReplaceTokenCount <= 0 || board.Width() * board.Height() - std::ssize(tiles) >= k_crowdedBelowEmptyTiles)
        return;
    for (size_t i = 0; i < tiles.size(); ++i) {
        const FacilityData& kept = *board.At(tiles[i]).Facility;
        for (size_t j = i + 1; j < tiles.size() && !kept.Status.IsMaxLevel; ++j) {
            const FacilityData& twin = *board.At(tiles[j]).Facility;
            // One merge per draw. The loops hold references into m_draw, which the logic's answers
            // overwrite, so nothing may use them after the command.
            if (twin.ID == kept.ID && twin.Status.Level == kept.Status.Level)
                return m_logic.ExecuteReplaceFacility({tiles[j], tiles[i]});
        }
    }
}

void GreedyPlayer::VisitShop() {
    for (int redraws = 0;; ++redraws) {
        // Each purchase starts again at the items, so a special is tried only when no item sells,
        // and a ground only after both.
        while (BuyBestItem() || BuyBestSpecial() || BuyAnyGround()) {
        }
        // Counted after buying, so two re-draws allow three rounds of purchases. At a re-draw
        // price of 3, at least 8 must be left.
        if (redraws == k_maxShopRedraws || ShopMoney() < m_shop->RelotteryPrice + k_usualPrice)
            return;
        m_logic.ExecuteReLotteryShop();
    }
}

bool GreedyPlayer::BuyBestItem() {
    const auto index = Dearest(m_shop->ItemDataList, CanBuy);
    if (index)
        m_logic.ExecuteBuyItem(*index);
    return index.has_value();
}

bool GreedyPlayer::BuyBestSpecial() {
    const auto index =
        Dearest(m_shop->SpecialDataList, [](const auto& slot) { return CanBuy(slot) && ImprovesBoard(slot); });
    if (!index)
        return false;
    if (const auto capsule = BuySpecial(*index)) {
        // BestPlacement reads m_draw, so the capsule has to take its place before it is scored.
        m_draw = *capsule;
        if (const auto best = BestPlacement())
            m_logic.AddFacility({m_draw.FacilityDataList[best->Card]->ID, best->Tile});
    }
    // Asked of the slot, because a missing capsule does not tell a refused purchase from a special
    // that has nothing to place.
    return m_shop->SpecialDataList[*index].IsSoldOut;
}

bool GreedyPlayer::BuyAnyGround() {
    const auto index = Dearest(m_shop->GroundDataList, CanBuy);
    const auto ground = index ? BuyGround(*index) : std::nullopt;
    if (!ground)
        return false;
    // Under the best earner that has no ground yet.
    const auto rank = [&](Vec2Int position) {
        const TileData& tile = ground->CurrentTileDataList.At(position);
        // Pairs compare from the left: any tile without ground beats any tile with one, and the
        // reward decides among equals. The -1 puts an empty tile below a facility that has earned
        // 0.
        return std::pair(tile.GroundID.empty(), tile.Facility ? tile.Facility->Status.TotalReward : BigInteger(-1));
    };
    m_logic.AddGround({ground->ID, std::ranges::max(ground->PlaceableTileIndex, {}, rank)});
    return true;
}

} // namespace Torv::Sim
