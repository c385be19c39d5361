/*
 * Holds the latest draw and shop by listening to the logic, and turns purchases that answer
 * through a signal into plain return values. Update passes a newly opened draw to AnswerDraw and
 * any other frame to Watch.
 */
#include "Player.h"

#include "model/rules/TokenUtility.h"

namespace Torv::Sim {

Player::Player(IGameLogic& logic) : m_logic(logic) {
    const auto keepDraw = [this](const UpgradeFacilityArgs& draw) { m_draw = draw; };
    m_subscriptions.Add(logic.SendUpgradeFacilityInfo().Subscribe(keepDraw));
    // Only this signal opens a draw. Re-draws and capsules replace m_draw alone, since whoever
    // asked for them is already dealing with them.
    m_subscriptions.Add(logic.SendUpgradeFacilityInfo().Subscribe([this] { m_isDrawOpen = true; }));
    m_subscriptions.Add(logic.SendReLotteryFacilityInfo().Subscribe(keepDraw));
    m_subscriptions.Add(logic.SendReplaceFacilityCapsuleInfo().Subscribe(keepDraw));
    m_subscriptions.Add(logic.OnStageEnd().Subscribe([this](const StageEndArgs& end) { m_shop = end.ShopData; }));
    m_subscriptions.Add(logic.SendReLotteryShopInfo().Subscribe([this](const std::optional<ShopRelotteryArgs>& answer) {
        if (answer)
            m_shop = answer->ShopData;
    }));
}

void Player::Update() {
    // Cleared before the call, so a draw that opens while this one is answered is kept for the
    // next frame.
    if (std::exchange(m_isDrawOpen, false))
        AnswerDraw();
    else
        Watch();
}

std::optional<UpgradeFacilityArgs> Player::BuySpecial(int index) {
    // Subscribed before the command, or an answer sent during it would be missed.
    auto answer = m_logic.SendBuySpecialInfo().First();
    m_logic.ExecuteBuySpecial(index);
    const auto bought = answer.Result();
    return bought ? bought->ExecuteSpecialData.FacilityData : std::nullopt;
}

std::optional<BuyGroundArgs> Player::BuyGround(int index) {
    auto answer = m_logic.SendBuyGroundInfo().First();
    m_logic.ExecuteBuyGround(index);
    return answer.Result();
}

bool Player::CanBuy(const ShopItemData& slot) {
    return !slot.IsSoldOut && slot.Price <= ShopMoney();
}

int Player::ShopMoney() {
    return TokenUtility::GetTokenCount(TokenType::ShopMoney);
}

} // namespace Torv::Sim
