/*
 * Rolls dice for every decision and checks the conditions of a command before sending it. Watch
 * acts now and then during play, AnswerDraw plays about with a draw before settling it, and
 * VisitShop makes a random number of moves in the shop. All rolls come from the one generator
 * m_random, so a changed order or number of rolls changes everything that follows for the same
 * seed.
 */
#include "RandomPlayer.h"

#include "core/settings/GameSetting.h"
#include "core/settings/TileSetting.h"

namespace Torv::Sim {

RandomPlayer::RandomPlayer(IGameLogic& logic, std::uint32_t seed) : Player(logic), m_random(seed) {
    m_itemBar.Add(logic.OnAddItem().Subscribe([this](const AddItemArgs& item) { m_heldItems.push_back(item.ItemID); }));
    m_itemBar.Add(
        logic.OnRemoveItem().Subscribe([this](const RemoveItemArgs& item) { std::erase(m_heldItems, item.ItemID); }));
    // A refused purchase answers with nothing and must not add an item.
    m_itemBar.Add(logic.SendBuyItemInfo().Subscribe([this](const std::optional<BuyItemArgs>& item) {
        if (item)
            m_heldItems.push_back(item->ID);
    }));
}

void RandomPlayer::Watch() {
    // At 60 frames a second, about once in two seconds; the 300 below means once in five.
    if (OneIn(120))
        m_logic.UpdateTileInfoPanel(AnyTile());
    // Any needs a list that is not empty. The roll comes first, so it is used up whether or not an
    // item is held.
    if (OneIn(300) && !m_heldItems.empty())
        m_logic.UpdateItemInfoPanel(Any(m_heldItems));
    if (OneIn(300))
        m_logic.ChangePlayMode(Below(GameSetting::Instance()->GameSpeedList.size()));
}

void RandomPlayer::AnswerDraw() {
    // Goes on half of the time, so one round on average. A round whose action is not possible does
    // nothing.
    while (OneIn(2)) {
        const int action = Below(3);
        if (action == 0 && (m_draw.IsFreeRelottery || m_draw.RelotteryTokenCount > 0))
            m_logic.ExecuteReLotteryFacility(m_draw.IsFreeRelottery);
        else if (action == 1 && m_draw.ReplaceTokenCount > 0)
            m_logic.ExecuteReplaceFacility(AnyMove());
        else if (action == 2 && !m_draw.FacilityDataList.empty())
            m_logic.SetHoldFacility(Below(m_draw.FacilityDataList.size()));
    }

    SelectedUpgradeFacilityArgs answer{.IsSkip = true};
    // Read after the loop, as a re-draw there can have changed the cards. One draw in ten is
    // skipped on purpose, and so is a chosen card without a tile.
    if (!m_draw.FacilityDataList.empty() && !OneIn(10)) {
        const int index = Below(m_draw.FacilityDataList.size());
        if (const auto& tiles = m_draw.FacilityDataList[index]->PlaceableTileIndex; !tiles.empty())
            answer = {false, index, Any(tiles)};
    }
    m_logic.ExecuteUpgradeFacility(answer);
}

void RandomPlayer::VisitShop() {
    // Nine actions on average, since each roll ends the visit with a chance of one in ten.
    while (!OneIn(10))
        ShopOnce();
}

void RandomPlayer::ShopOnce() {
    // The first three must stay in this order and in front: they index the arrays below. KindCount
    // is only the number of kinds.
    enum Kind { Item, Special, Ground, Token, Redraw, KindCount };
    const int kind = Below(KindCount);
    if (kind == Token)
        return m_logic.ExecuteBuyToken(Below(m_shop->TokenPrice.size()));
    if (kind == Redraw)
        return m_logic.ExecuteReLotteryShop();

    // Token and Redraw have returned above, so kind is 0 to 2 here.
    const auto& slots = *std::array{&m_shop->ItemDataList, &m_shop->SpecialDataList, &m_shop->GroundDataList}[kind];
    if (slots.empty())
        return;
    const int index = Below(slots.size());
    // A slot that is sold out can only have its hold set; of the others, one in four gets that
    // instead of a purchase.
    if (slots[index].IsSoldOut || OneIn(4)) {
        constexpr std::array k_holds{&IGameLogic::SetHoldItem, &IGameLogic::SetHoldSpecial, &IGameLogic::SetHoldGround};
        (m_logic.*k_holds[kind])(index);
    } else if (kind == Item) {
        m_logic.ExecuteBuyItem(index);
    } else if (kind == Ground) {
        if (const auto ground = BuyGround(index))
            m_logic.AddGround({ground->ID, Any(ground->PlaceableTileIndex)});
    } else if (const auto capsule = BuySpecial(index)) {
        // AnyMove and PlaceCapsule both work on m_draw.
        m_draw = *capsule;
        PlaceCapsule();
    }
}

void RandomPlayer::PlaceCapsule() {
    if (m_draw.ReplaceTokenCount > 0 && OneIn(3))
        m_logic.ExecuteReplaceFacilityCapsule(AnyMove());
    // Looked up after the replacement, whose answer puts a new m_draw in place and would leave an
    // earlier reference dangling.
    if (const ChoiceFacilityData& card = *m_draw.FacilityDataList.at(0); !card.PlaceableTileIndex.empty())
        m_logic.AddFacility({card.ID, Any(card.PlaceableTileIndex)});
}

ReplaceFacilityArgs RandomPlayer::AnyMove() {
    const auto& board = m_draw.CurrentTileDataList;
    std::vector<Vec2Int> occupied;
    for (int x = 0; x < board.Width(); ++x)
        for (int y = 0; y < board.Height(); ++y)
            if (board.At(x, y).Facility || !board.At(x, y).GroundID.empty())
                occupied.push_back({x, y});

    const Vec2Int source = occupied.empty() ? AnyTile() : Any(occupied);
    // On an empty board both ends are arbitrary tiles. Otherwise the target is half of the time
    // any tile and half of the time an occupied one.
    const Vec2Int destination = occupied.empty() || OneIn(2) ? AnyTile() : Any(occupied);
    if (destination != source && !OneIn(4))
        return {source, destination};
    // Used when both ends are the same tile, and for a quarter of the other moves. The constants
    // take the place of a destination to ask for removal.
    return {source, OneIn(2) ? ReplaceFacilityArgs::k_RemoveFacility : ReplaceFacilityArgs::k_RemoveGround};
}

Vec2Int RandomPlayer::AnyTile() {
    // Braces evaluate from left to right, so width is rolled before height with every compiler and
    // a seed gives the same tile.
    return {Below(TileSetting::Instance()->TileWidth), Below(TileSetting::Instance()->TileHeight)};
}

} // namespace Torv::Sim
