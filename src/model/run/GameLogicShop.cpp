// The player's commands in the shop.

#include "core/settings/ItemSetting.h"
#include "core/settings/ShopSetting.h"
#include "model/items/ItemBase.h"
#include "model/rules/GameLogicUtility.h"
#include "model/rules/SpecialLogicUtility.h"
#include "model/rules/TokenUtility.h"
#include "model/run/GameLogic.h"

namespace Torv::App::InGame::Model {
namespace {

// Only reads the balance; SpendTokens does the paying later. Holding exactly the price is enough:
// 5 tokens pay a price of 5, while 4 are refused with a warning.
bool CanAfford(int price) {
    const int held = TokenUtility::GetTokenCount(TokenType::ShopMoney);
    if (held >= price)
        return true;
    Log::Warning("{} shop tokens do not pay a price of {}", held, price);
    return false;
}

// Keeps slot order and includes sold-out and held slots, so entry i of the result belongs to slot
// i. An empty list gives an empty result.
std::vector<std::string> IDsOf(const std::vector<ShopItemData>& slots) {
    std::vector<std::string> ids;
    for (const ShopItemData& slot : slots)
        ids.push_back(slot.ID);
    return ids;
}

/// AddItem gives null for an item that the master data lacks; such a slot is refused before it is paid for.
bool CanBuildItem(const std::string& id) {
    if (ItemSetting::Instance()->FindItemData(id))
        return true;
    Log::Error("The item {} on sale is not in the master data", id);
    return false;
}

} // namespace

// The gate that the shop commands pass first. After it returns true, m_shopData may be
// dereferenced. A ground that is bought but not yet laid shuts the shop for buying, rerolling and
// holding alike.
bool GameLogic::CheckShop() const {
    if (!m_isShopOpen || !m_shopData) {
        Log::Error("The shop is closed");
        return false;
    }
    if (m_pendingGroundID) {
        Log::Error("The shop waits for the ground {} to be laid", *m_pendingGroundID);
        return false;
    }
    return true;
}

// ShopSlots is a pointer to a member of ShopData and picks which list to search. The result points
// into that list, so it must not be kept across a reroll, which replaces m_shopData. Null means a
// refusal.
ShopItemData* GameLogic::FindSlot(ShopSlots slots, int index) const {
    if (!CheckShop())
        return nullptr;
    auto& list = (*m_shopData).*slots;
    return CheckIndex(index, list.size(), "shop slot") ? &list[index] : nullptr;
}

// Looks for a sold-out mark before the price, so a sold slot is reported as sold even to a player
// who could not pay for it.
ShopItemData* GameLogic::FindSaleSlot(ShopSlots slots, int index) const {
    ShopItemData* slot = FindSlot(slots, index);
    if (!slot)
        return nullptr;
    if (slot->IsSoldOut) {
        Log::Error("The shop slot {} ({}) is sold out", index, slot->ID);
        return nullptr;
    }
    return CanAfford(slot->Price) ? slot : nullptr;
}

/// Pays for the slot, which nothing may refuse any more: check that the purchase can be carried out first.
ShopItemData GameLogic::Purchase(ShopItemData& slot) {
    SpendTokens(TokenType::ShopMoney, slot.Price);
    slot.IsSoldOut = true;
    // ToggleHold ignores sold slots, so a mark left here could no longer be taken off by the
    // player.
    slot.IsHold = false;
    // Returns a copy, taken after both marks have changed. The callers read price and ID from it
    // while the effects of the purchase run.
    return slot;
}

void GameLogic::ExecuteReLotteryShop() {
    std::optional<ShopRelotteryArgs> answer;
    if (CheckShop() && CanAfford(m_shopData->RelotteryPrice)) {
        // Kept apart because the lottery replaces m_shopData, while the new price and the answer
        // both need what was paid.
        const int price = m_shopData->RelotteryPrice;
        SpendTokens(TokenType::ShopMoney, price);
        // The old data and its three ID lists are read before the assignment puts the new shop in
        // their place.
        m_shopData =
            GameLogicUtility::ShopLottery(m_context, m_shopData.get(), true, IDsOf(m_shopData->ItemDataList),
                                          IDsOf(m_shopData->SpecialDataList), IDsOf(m_shopData->GroundDataList));
        // Each reroll costs one more than the last, but never less than the setting. With a
        // setting of 3, paying 3 makes the next price max(3, 4) = 4, and paying 0 makes it max(3,
        // 1) = 3.
        m_shopData->RelotteryPrice = std::max(ShopSetting::Instance()->RelotteryPrice, SaturatingAdd(price, 1));
        answer = {price, m_shopData};
    }
    // Sent on a refusal too, then as an empty optional, so a subscriber gets one answer for each
    // command.
    m_context.SendReLotteryShopInfoSubject.OnNext(answer);
}

void GameLogic::ExecuteBuyItem(int index) {
    std::optional<BuyItemArgs> answer;
    ShopItemData* slot = FindSaleSlot(&ShopData::ItemDataList, index);
    // Both tests must come before Purchase, which takes the tokens and has no way back.
    if (slot && CanBuildItem(slot->ID)) {
        const ShopItemData bought = Purchase(*slot);
        if (const ItemBase* item = AddItem(bought.ID))
            answer = {bought.Price, bought.ID, index, item->Index()};
    }
    m_context.SendBuyItemInfoSubject.OnNext(answer);
}

void GameLogic::ExecuteBuySpecial(int index) {
    std::optional<BuySpecialArgs> answer;
    ShopItemData* slot = FindSaleSlot(&ShopData::SpecialDataList, index);
    // The special is asked whether it can run while the tokens are still unspent.
    if (slot && SpecialLogicUtility::CanExecuteSpecial(slot->ID)) {
        const ShopItemData bought = Purchase(*slot);
        const ExecuteSpecialData effect = SpecialLogicUtility::ExecuteSpecial(m_context, bought.ID);
        // A special that deals no facilities stores an empty deal, so cards from an earlier
        // special do not linger.
        m_choiceFacilityDataCapsule = effect.FacilityData ? effect.FacilityData->FacilityDataList : FacilityDeal{};
        answer = {bought.Price, bought.ID, index, effect};
    }
    m_context.SendBuySpecialInfoSubject.OnNext(answer);
}

void GameLogic::ExecuteBuyGround(int index) {
    std::optional<BuyGroundArgs> answer;
    if (ShopItemData* slot = FindSaleSlot(&ShopData::GroundDataList, index)) {
        // The tile picker cannot be cancelled, so it must have something to pick.
        if (auto tiles = GameLogicUtility::PlaceableGroundTileIndex(slot->ID, m_context.Tiles); !tiles.empty()) {
            const ShopItemData bought = Purchase(*slot);
            // Buying does not lay the ground. It records the ID, and from here CheckShop refuses
            // further commands until that record is cleared.
            m_pendingGroundID = bought.ID;
            answer = {bought.Price, bought.ID, index, std::move(tiles),
                      GameLogicUtility::GetTileDataList(m_context.Tiles)};
        }
    }
    m_context.SendBuyGroundInfoSubject.OnNext(answer);
}

void GameLogic::ExecuteBuyToken(int index) {
    std::optional<BuyTokenArgs> answer;
    // The order matters: the shop must be open before TokenPrice is read, and the index must be in
    // range before it picks a price.
    if (CheckShop() && CheckIndex(index, m_shopData->TokenPrice.size(), "token offer") &&
        CanAfford(m_shopData->TokenPrice[index])) {
        const int price = m_shopData->TokenPrice[index];
        // The index serves both as the position in TokenPrice and as the TokenType value, so the
        // price list has to follow the order of the enum.
        const TokenCountData token{static_cast<TokenType>(index), 1};
        SpendTokens(TokenType::ShopMoney, price);
        TokenUtility::AddToken(token.Type, token.Count, m_context, true);
        // Offers do not sell out; they grow dearer by one. At a price of 4 the player pays 4 for
        // one token, and the answer carries 4 as paid and 5 as the next price.
        m_shopData->TokenPrice[index] = SaturatingAdd(price, 1);
        answer = {price, index, token, m_shopData->TokenPrice[index]};
    }
    m_context.SendBuyTokenInfoSubject.OnNext(answer);
}

// Sends no event. A sold-out slot is skipped silently, while a closed shop or a bad index is
// logged on the way through FindSlot.
void GameLogic::ToggleHold(ShopSlots slots, int index) {
    if (ShopItemData* slot = FindSlot(slots, index); slot && !slot->IsSoldOut)
        slot->IsHold = !slot->IsHold;
}

void GameLogic::SetHoldItem(int index) {
    ToggleHold(&ShopData::ItemDataList, index);
}

void GameLogic::SetHoldSpecial(int index) {
    ToggleHold(&ShopData::SpecialDataList, index);
}

void GameLogic::SetHoldGround(int index) {
    ToggleHold(&ShopData::GroundDataList, index);
}

} // namespace Torv::App::InGame::Model
