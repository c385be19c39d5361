#pragma once

#include <array>

#include "ingame/cards/ItemStatusUI.h"
#include "ingame/panels/draw/FacilitySelectUI.h"
#include "ingame/panels/shop/ShopItemUI.h"
#include "model/events/ShopEvents.h"
#include "ui/widgets/UIMoveController.h"

namespace Torv::App::InGame::View {

class TileInfoPanelView;

/// Where the shop pushes the player's intents: the stage-end controller's subjects, which outlive every opening.
struct ShopSubjects {
    const Subject<>* relottery = nullptr;
    const Subject<int>* buyItem = nullptr;
    const Subject<int>* buySpecial = nullptr;
    const Subject<int>* buyGround = nullptr;
    const Subject<int>* buyToken = nullptr;
    const Subject<int>* holdItem = nullptr;
    const Subject<int>* holdSpecial = nullptr;
    const Subject<int>* holdGround = nullptr;
};

/// The shop between stages. It decides nothing: it pushes slot indexes into the controller's subjects, and the
/// controller calls it back with the model's answers.
class ShopView : public Component {
public:
    /// The window's place while it is out of view.
    static constexpr float k_hiddenY = -950;
    static constexpr const char* k_relotteryTokenSprite = "Sprite/Special/BuyToken_Recycle.png";
    static constexpr const char* k_replaceTokenSprite = "Sprite/Special/BuyToken_Hammer.png";

    struct Parts {
        TorvButton* replaceButton = nullptr;
        CustomNumberTextUI* replaceNumberText = nullptr;
        TorvButton* skipButton = nullptr;
        TorvButton* mapButton = nullptr;
        TorvButton* mapCloseButton = nullptr;
        Node* shopViewRoot = nullptr;
        MapViewUI* mapViewUI = nullptr;
        Node* itemListRoot = nullptr;
        Node* specialRoot = nullptr;
        Node* groundRoot = nullptr;
        Node* tokenRoot = nullptr;
        Node* shopWindowRoot = nullptr;
        Node* buttonGroup = nullptr;
        ItemStatusUI* itemStatusUI = nullptr;
        ItemStatusUI* specialStatusUI = nullptr;
        ItemStatusUI* groundStatusUI = nullptr;
        UIMoveController* focusItemInfoMoveController = nullptr;
        UIMoveController* focusSpecialInfoMoveController = nullptr;
        UIMoveController* focusGroundInfoMoveController = nullptr;
        /// Blocks every tap on the window while it is shown.
        Node* buttonGuard = nullptr;
        CustomNumberTextUI* shopCoinText = nullptr;
    };

    explicit ShopView(Parts parts) : m_parts(parts) {}

    /// Builds the slots, slides the window in, then binds the buttons; no tap reaches the window before that.
    Task<> ShowShopTask(std::shared_ptr<Data::ShopData> shopData, ShopSubjects subjects);
    /// Completes when the player has closed the shop and the window is out.
    Task<> WaitShopTask();
    Task<> RelotteryShopItemTask(std::shared_ptr<Data::ShopData> shopData);
    void ShowSoldOutUI_Item(int index);
    void ShowSoldOutUI_Special(int index);
    void ShowSoldOutUI_Ground(int index);
    void BuyToken(int index, int price);
    /// Marks what the shop money cannot pay for now: the offers, and the re-draw button, which then cannot be pressed.
    void UpdatePurchaseAvailability();
    /// Sets the shop aside during a placement, or brings it back; the bindings stay.
    void ShowShopView(bool isShow);

    /// Null for a missing slot.
    ShopItemUI* ItemSlot(int index) const;
    ShopItemUI* SpecialSlot(int index) const;
    ShopItemUI* GroundSlot(int index) const;
    ShopItemUI* TokenSlot(int index) const;
    const std::optional<std::string>& CurrentSelectID() const { return m_currentSelectID; }
    const Parts& GetParts() const { return m_parts; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    enum class Kind { Item, Special, Ground, Token };

    Task<> SetupShopItemTask(std::shared_ptr<Data::ShopData> shopData);
    Task<> SetupKindTask(Kind kind, std::vector<Data::ShopItemData> entries);
    void SetupButton();
    Task<> FocusTask(Kind kind, std::string id, Handle<ShopItemUI> slot);
    void ResetStatusUI();
    /// The frame of the slot whose card is on view; none for null.
    void ShowFocus(const ShopItemUI* focused);
    void SetCoinText();
    void SetRelotteryPrice(int price);
    std::vector<ShopItemUI*>& List(Kind kind);
    ShopItemUI* Slot(Kind kind, int index) const;

    Parts m_parts;
    ShopSubjects m_subjects;
    std::vector<ShopItemUI*> m_itemList;
    std::vector<ShopItemUI*> m_specialList;
    std::vector<ShopItemUI*> m_groundList;
    std::vector<ShopItemUI*> m_tokenList;
    /// Every offer slot made, by kind, hidden ones too; the lists above hold null for a hidden one.
    std::array<std::vector<ShopItemUI*>, 3> m_offerSlots;
    SubscriptionBag m_disposable;
    SubscriptionBag m_peek;
    std::optional<std::string> m_currentSelectID;
    TileInfoPanelView* m_tileInfoPanelView = nullptr;
    Lifetime m_focusLife;
    int m_relotteryPrice = 0;
};

} // namespace Torv::App::InGame::View
