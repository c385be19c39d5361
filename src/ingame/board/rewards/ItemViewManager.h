#pragma once

#include "core/run/ResourceType.h"
#include "ingame/ViewInterfaces.h"
#include "ingame/board/rewards/ItemView.h"

#include <array>
#include <deque>

namespace Torv {

namespace App::InGame::View {
class MoneyView;
class ResourceView;
class RewordEffectManager;
class RoundMoneyView;
class TokenView;
} // namespace App::InGame::View

/// The paged item bar. Adds and removes play one at a time in the order they came; effects fly from the icons; the
/// development gains of each resource pop one unit every 0.8 s.
class ItemViewManager : public Component, public App::InGame::Presenter::IItemViewUpdater {
public:
    struct ItemUpdateData {
        ItemUpdateData(std::string id, int index, bool isAdd) : ID(std::move(id)), Index(index), IsAdd(isAdd) {}
        std::string ID;
        int Index;
        bool IsAdd;
    };

    ItemViewManager(Node& itemRoot, Node& prevButton, Node& nextButton)
        : m_itemRoot(itemRoot), m_prevButton(prevButton), m_nextButton(nextButton) {}

    Task<> AddItemTask(std::string itemID, int index) override;
    Task<> RemoveItemTask(std::string itemID, int index) override;
    /// Completes once the reward has landed and been counted; at once for the kinds without a flight.
    Task<> UseItemAbilityTask(App::InGame::Data::UseItemAbilityArgs args) override;

    Stream<ItemView*> OnFocusItemView() const { return m_onFocusItemSubject.AsStream(); }
    Stream<ItemView*> OnExitFocusItemView() const { return m_onExitFocusItemSubject.AsStream(); }

    /// Null outside the bar.
    ItemView* GetItem(int index) const;
    int ItemCount() const { return static_cast<int>(m_items.size()); }
    int CurrentPage() const { return m_currentPage; }
    int LastPage() const;
    /// Forgets the icons, which stay where they are.
    void Setup() { m_items.clear(); }
    void PrevPage();
    void NextPage();
    void ItemPositionAdjustment(int page);
    /// Adds and removes not yet played, the one playing first.
    std::size_t QueuedCount() const { return m_updateItemList.size(); }

    Vec2 m_padding{0, 0};
    int m_maxItemCountX = 3;
    int m_maxItemCountY = 4;
    Vec2 m_itemSize{120, 120};

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    int PageSize() const { return m_maxItemCountX * m_maxItemCountY; }
    ItemView* FindItem(std::string_view id) const;
    void UpdateButtons(int last);
    void AddTokens(App::InGame::Data::TokenType type, const BigInteger& value);
    void AddRoundMoney(const BigInteger& value);

    Task<> AddItemTask_Impl(std::string itemID, int index);
    Task<> RemoveItemTask_Impl(std::string itemID, int index);
    Task<> GetResourceTask(App::InGame::Data::ResourceType type);
    Task<> UpdateTileObserverTask();
    Task<> UpdateGetResourceObserverTask(int queue);
    Task<> FlightTask(Handle<Node> source, App::InGame::Data::UseItemAbilityArgs args);

    Node& m_itemRoot;
    Node& m_prevButton;
    Node& m_nextButton;
    App::InGame::View::MoneyView* m_moneyView = nullptr;
    App::InGame::View::ResourceView* m_resourceView = nullptr;
    App::InGame::View::RewordEffectManager* m_rewordEffectManager = nullptr;
    App::InGame::View::RoundMoneyView* m_roundMoneyView = nullptr;
    App::InGame::View::TokenView* m_tokenView = nullptr;

    std::vector<Handle<ItemView>> m_items;
    Subject<ItemView*> m_onFocusItemSubject;
    Subject<ItemView*> m_onExitFocusItemSubject;
    int m_currentPage = 0;
    std::deque<ItemUpdateData> m_updateItemList;
    std::array<std::deque<App::InGame::Data::ResourceType>, App::InGame::Data::ResourceTypeCount> m_resourceLists;
};

} // namespace Torv
