#pragma once

#include "ingame/cards/ChoosableUIElement.h"
#include "ingame/cards/ItemStatusUI.h"
#include "ingame/panels/draw/FacilitySelectUI.h"
#include "model/events/ShopEvents.h"

namespace Torv::App::InGame::View {

class TokenView;
class RewordEffectManager;

/// One item card of an item choice: the item's status card, which slides up into place and can be chosen.
class ItemSelectUIElement : public ChoosableUIElement {
public:
    static constexpr float k_slideDistance = 900;

    ItemSelectUIElement(Parts parts, ItemStatusUI& itemStatusUI)
        : ChoosableUIElement(parts), m_itemStatusUI(itemStatusUI) {}

    /// Fills the card below its resting place. An unknown item is logged; its card keeps the template's look.
    Task<> SetupTask(std::string itemID, int index);
    /// Slides the card in; it can be chosen once it has arrived.
    Task<> ShowTask();

private:
    ItemStatusUI& m_itemStatusUI;
};

/// An item card in the game's look. Its node is the card; the body that lifts and slides is its child "Body".
ItemSelectUIElement& AddItemSelectUIElement(Node& parent, std::string name = "ItemCard");

/// A choice of items dealt as cards, with skip, a re-draw and a look over the board. It answers with a number and
/// never talks to the model. Nothing in the game deals it yet.
class ItemSelectView : public Component {
public:
    static constexpr int k_skip = -1;
    static constexpr int k_relottery = -2;

    struct Parts {
        Node* itemSelectViewRoot = nullptr;
        /// Makes one card under its parent.
        std::function<ItemSelectUIElement&(Node& parent)> itemSelectUIPrefab;
        Node* itemSelectUIGroup = nullptr;
        Node* buttonUIGroup = nullptr;
        TorvButton* showTileViewButton = nullptr;
        MapViewUI* mapViewUI = nullptr;
        TorvButton* cancelButton = nullptr;
        TorvButton* skipButton = nullptr;
        RelotteryButtonView* relotteryButtonView = nullptr;
    };

    explicit ItemSelectView(Parts parts) : m_parts(std::move(parts)) {}

    /// Deals a card for each entry that is there and waits for the player: the chosen card's index among the dealt
    /// cards, k_skip or k_relottery. After a re-draw the cards stay up until the next deal replaces them, and that
    /// deal, with `isRelottery`, shows the spent token.
    Task<int> SelectItemAsync(std::vector<std::shared_ptr<Data::ChoiceItemData>> choiceItemDatas,
                              int RelotteryTokenCount, bool isRelottery);

    const std::vector<ItemSelectUIElement*>& Cards() const { return m_ItemSelectUIList; }
    const Parts& GetParts() const { return m_parts; }

protected:
    void Awake() override;
    void Start() override;

private:
    Parts m_parts;
    std::vector<ItemSelectUIElement*> m_ItemSelectUIList;
    TokenView* m_tokenView = nullptr;
    RewordEffectManager* m_rewordEffectManager = nullptr;
};

/// Builds the item choice, hidden, on the choice layer. `root` is canvas-sized.
ItemSelectView& BuildItemSelectView(Node& root);

} // namespace Torv::App::InGame::View
