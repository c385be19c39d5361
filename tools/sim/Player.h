#pragma once

#include "model/IGameLogic.h"

namespace Torv::Sim {

using namespace App::InGame::Model;

/// Makes a run's decisions through IGameLogic. The base keeps the model's latest answers, as the screens would.
class Player {
public:
    explicit Player(IGameLogic& logic);
    virtual ~Player() = default;
    Player(Player&&) = delete;

    /// Call after each frame. Settles the draw, if one has opened.
    void Update();
    /// Between a cleared stage and the next.
    virtual void VisitShop() = 0;

protected:
    /// Must end with ExecuteUpgradeFacility.
    virtual void AnswerDraw() = 0;
    /// A frame without a draw.
    virtual void Watch() {}

    /// Each gives what there is left to place; nothing when the purchase was refused.
    std::optional<UpgradeFacilityArgs> BuySpecial(int index);
    std::optional<BuyGroundArgs> BuyGround(int index);
    static bool CanBuy(const ShopItemData& slot);
    static int ShopMoney();

    IGameLogic& m_logic;
    /// The open draw or capsule, as last answered.
    UpgradeFacilityArgs m_draw;
    std::shared_ptr<ShopData> m_shop;

private:
    bool m_isDrawOpen = false;
    SubscriptionBag m_subscriptions;
};

} // namespace Torv::Sim
