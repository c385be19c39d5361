#pragma once

#include "engine/scene/Tween.h"
#include "engine/widgets/Image.h"
#include "ui/widgets/CustomNumberTextUI.h"

namespace Torv::App::InGame::View {

/// One offer of the shop: picture, price, hold mark, sold-out mark and can't-afford frame. The first tap focuses it,
/// the confirming tap buys it; it decides nothing about the offer.
class ShopItemUI : public Component {
public:
    struct Parts {
        Image* iconImage = nullptr;
        /// The hold toggle's tap target.
        Node* lockButton = nullptr;
        /// The target of focus and purchase, and of the right-button hold.
        Node* buyButton = nullptr;
        CustomNumberTextUI* priceText = nullptr;
        Node* lockImage = nullptr;
        Node* lockImageBG = nullptr;
        Node* soldOutImage = nullptr;
        Node* iconRoot = nullptr;
        Node* priceRoot = nullptr;
        Node* dontBuyFrame = nullptr;
        /// Shown while the slot's card is the one on view.
        Node* focusFrame = nullptr;
    };

    explicit ShopItemUI(Parts parts) : m_parts(parts) {}

    int Index = 0;
    /// Empty for a token slot.
    std::string ID;
    bool IsToken = false;

    /// Focus taps.
    Stream<ShopItemUI*> OnClickUI() const { return m_onClickUISubject; }
    /// Confirming taps on a slot on sale, as the slot's index. A fresh stream at each read.
    Stream<int> OnClickBuyButton();
    /// Hold requests of a slot on sale, as the slot's index.
    Stream<int> OnClickHoldButton() const { return m_onHoldSubject; }

    /// A picture that fails to load shows the placeholder; the slot works all the same.
    Task<> SetupTask(int index, std::string id, int price, bool isHold, std::string address);
    void HideHoldImage();
    void SetSoldOut();
    /// The frame follows at the next SetPurchaseAvailability.
    void SetPrice(int price);
    void SetPurchaseAvailability();
    void PlayIconReaction();
    void ShowFocus(bool isShow);
    Task<> RelotteryPreload(std::string address);
    /// The new offer after a re-draw of the shop. `isItem` for item slots.
    Task<> RelotterySetupTask(std::string id, int price, bool isHold, bool isItem);

    bool IsSoldOut() const { return m_isSoldOut; }
    bool IsHoldShown() const;
    bool IsUnaffordableShown() const;
    int Price() const { return m_price; }
    const Parts& GetParts() const { return m_parts; }

protected:
    void OnAttach() override;

private:
    void OnClick();
    void OnHold();

    Parts m_parts;
    Subject<int> m_onHoldSubject;
    Subject<ShopItemUI*> m_onClickUISubject;
    bool m_isSoldOut = false;
    int m_price = 0;
    Tween m_iconSequence;
    Sprite m_relotteryPreload;
    SubscriptionBag m_bindings;
};

/// The slot template's address.
inline constexpr const char* k_shopItemAddress = "Prefabs/UI/ShopItemUI.prefab";
inline constexpr Vec2 k_shopSlotSize{180, 212};

} // namespace Torv::App::InGame::View
