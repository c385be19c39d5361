/*
 * Shows the run's items as a paged bar and turns their abilities into flying rewards. Adds and
 * removes enter one queue, which a single task started in Start works through, so two changes
 * never play together. Ability calls bypass that queue and may therefore name an item whose icon
 * is not on the bar. Payouts fly first and are added to their counter on landing, while
 * development gains go through one queue for each resource. The list of icons and the current page
 * are shared by the queue task, the page buttons and the payouts.
 */
#include "ingame/board/rewards/ItemViewManager.h"

#include "engine/runtime/Runtime.h"
#include "ingame/board/rewards/MoneyView.h"
#include "ingame/board/rewards/ResourceView.h"
#include "ingame/board/rewards/RewardViews.h"
#include "ingame/board/rewards/RewordEffectManager.h"
#include "ingame/board/rewards/TokenView.h"
#include "ingame/board/tiles/RoundMoneyView.h"
#include "ui/assets/AssetLoadUtility.h"
#include "ui/audio/AudioManager.h"
#include "ui/input/SelectableExtensions.h"

namespace Torv {

using App::InGame::Data::ResourceType;
using App::InGame::Data::TokenType;
using App::InGame::Data::UseItemAbilityArgs;
using App::InGame::Data::UseItemAbilityType;
using App::InGame::View::TrailEffectType;
using App::InGame::View::TrailOf;
using App::Settings::ItemSetting;

namespace {} // namespace

// Each lookup may leave null, so every use of these views tests for it first.
void ItemViewManager::Awake() {
    m_moneyView = App::InGame::View::FindSceneView<App::InGame::View::MoneyView>(GetNode());
    m_resourceView = App::InGame::View::FindSceneView<App::InGame::View::ResourceView>(GetNode());
    m_rewordEffectManager = App::InGame::View::FindSceneView<App::InGame::View::RewordEffectManager>(GetNode());
    m_roundMoneyView = App::InGame::View::FindSceneView<App::InGame::View::RoundMoneyView>(GetNode());
    m_tokenView = App::InGame::View::FindSceneView<App::InGame::View::TokenView>(GetNode());
}

void ItemViewManager::Start() {
    Life().Spawn(UpdateTileObserverTask());
    // One task for each resource, so a long queue of one kind does not delay the others.
    for (int queue = 0; queue < App::InGame::Data::ResourceTypeCount; ++queue)
        Life().Spawn(UpdateGetResourceObserverTask(queue));
    Core::OnLeftClickAsObservable(m_prevButton).Subscribe([this] { PrevPage(); }).AddTo(Life());
    Core::OnLeftClickAsObservable(m_nextButton).Subscribe([this] { NextPage(); }).AddTo(Life());
}

void ItemViewManager::OnDestroy() {
    m_onFocusItemSubject.Dispose();
    m_onExitFocusItemSubject.Dispose();
}

// Only queues the change and completes at once, not when the icon is visible.
Task<> ItemViewManager::AddItemTask(std::string itemID, int index) {
    m_updateItemList.emplace_back(std::move(itemID), index, true);
    return {};
}

Task<> ItemViewManager::RemoveItemTask(std::string itemID, int index) {
    m_updateItemList.emplace_back(std::move(itemID), index, false);
    return {};
}

ItemView* ItemViewManager::GetItem(int index) const {
    if (index < 0 || index >= ItemCount())
        return nullptr;
    // Can be null inside the range too, when the icon has been destroyed but is still listed.
    return m_items[static_cast<std::size_t>(index)].Get();
}

// Pages count from 0. With 12 icons to a page, 12 items give 11 / 12 = 0 and 13 give 12 / 12 = 1.
// Both page dimensions must be above 0, since their product is the divisor.
int ItemViewManager::LastPage() const {
    return m_items.empty() ? 0 : (ItemCount() - 1) / PageSize();
}

// With the same ID listed twice, the earliest icon is returned, so a removal takes that one.
ItemView* ItemViewManager::FindItem(std::string_view id) const {
    for (const auto& item : m_items) {
        if (item && item->itemData() && item->itemData()->ID == id)
            return item.Get();
    }
    return nullptr;
}

// Reads the current page, so it must run after ItemPositionAdjustment has set it.
void ItemViewManager::UpdateButtons(int last) {
    if (last == 0) {
        m_prevButton.SetActive(false);
        m_nextButton.SetActive(false);
        return;
    }
    m_prevButton.SetActive(m_currentPage != 0);
    m_nextButton.SetActive(last != m_currentPage);
}

void ItemViewManager::PrevPage() {
    if (m_currentPage == 0)
        return;
    --m_currentPage;
    m_prevButton.SetActive(m_currentPage != 0);
    m_nextButton.SetActive(true);
    ItemPositionAdjustment(m_currentPage);
}

void ItemViewManager::NextPage() {
    if (m_currentPage == LastPage())
        return;
    ++m_currentPage;
    m_prevButton.SetActive(true);
    m_nextButton.SetActive(m_currentPage != LastPage());
    ItemPositionAdjustment(m_currentPage);
}

// Also makes the page current. Icons fill a column from top to bottom before the next one starts:
// with 4 rows and 12 icons to a page, icon 17 on page 1 has local place 5, hence column 1, row 1.
// Icons of other pages are hidden and keep their old position.
void ItemViewManager::ItemPositionAdjustment(int page) {
    m_currentPage = page;
    const int size = PageSize();
    for (int i = 0; i < ItemCount(); ++i) {
        ItemView* item = m_items[static_cast<std::size_t>(i)].Get();
        if (!item)
            continue;
        if (i < size * page || i >= size * (page + 1)) {
            item->GetNode().SetActive(false);
            continue;
        }
        const int local = i - size * page;
        const auto column = static_cast<float>(local / m_maxItemCountY);
        const auto row = static_cast<float>(local % m_maxItemCountY);
        item->GetNode()
            .SetAnchoredPosition({m_padding.x + m_itemSize.x * column, m_padding.y - m_itemSize.y * row})
            .SetActive(true);
    }
}

Task<> ItemViewManager::UpdateTileObserverTask() {
    while (true) {
        co_await WaitUntil([this] { return !m_updateItemList.empty(); });
        const ItemUpdateData data = m_updateItemList.front();
        try {
            if (data.IsAdd)
                co_await AddItemTask_Impl(data.ID, data.Index);
            else
                co_await RemoveItemTask_Impl(data.ID, data.Index);
        } catch (...) {
            // One change that cannot be shown must not stop the bar showing the others.
            Log::Warning("ItemViewManager: the item {} could not be shown", data.ID);
        }
        // The entry leaves the queue only now, after success or failure, so that QueuedCount
        // includes the change being played.
        if (!m_updateItemList.empty())
            m_updateItemList.pop_front();
    }
}

Task<> ItemViewManager::AddItemTask_Impl(std::string itemID, int /*index*/) {
    const ItemSetting* items = ItemSetting::Instance();
    const ItemSetting::ItemData* itemData = items ? items->FindItemData(itemID) : nullptr;
    if (!itemData) {
        Log::Warning("ItemViewManager: there is no item {}", itemID);
        co_return;
    }
    Node* node = co_await Core::AssetLoadUtility::SafeInstantiateAsync(ItemView::k_template, &m_itemRoot);
    ItemView* item = node ? node->Get<ItemView>() : nullptr;
    if (!item) {
        if (node)
            node->Destroy();
        co_return;
    }
    node->SetActive(false);
    // The icon may be destroyed while its setup is awaited; the handle then tests false and the
    // raw pointer must not be used.
    const Handle<ItemView> handle(item);
    co_await item->SetupTask(itemData, true);
    if (!handle)
        co_return;
    item->OnFocusButton().Subscribe([this](ItemView* view) { m_onFocusItemSubject.OnNext(view); }).AddTo(Life());
    item->OnExitFocusButton()
        .Subscribe([this](ItemView* view) { m_onExitFocusItemSubject.OnNext(view); })
        .AddTo(Life());
    // Listed only after its setup has ended: until then FindItem does not see it and a payout of
    // this item starts elsewhere.
    m_items.push_back(handle);
    const int last = LastPage();
    // The new icon is the last one, so the bar turns to the last page to show it.
    ItemPositionAdjustment(last);
    node->SetActive(true);
    UpdateButtons(last);
}

Task<> ItemViewManager::RemoveItemTask_Impl(std::string itemID, int /*index*/) {
    ItemView* item = FindItem(itemID);
    if (!item)
        co_return;
    // Taken off the list before the shake, so that no ability finds an icon about to be destroyed.
    // The others close the gap only after the shake.
    std::erase(m_items, Handle<ItemView>(item));
    co_await item->RemoveTask();
    const int last = LastPage();
    // Keeps the player's page unless it no longer exists: when 13 icons become 12 on page 1, the
    // bar goes back to page 0.
    ItemPositionAdjustment(std::min(last, m_currentPage));
    UpdateButtons(last);
}

Task<> ItemViewManager::UseItemAbilityTask(UseItemAbilityArgs args) {
    using enum UseItemAbilityType;
    switch (args.Type) {
    case GetEnergyResource_Dev:
    case GetPartsResource_Dev:
    case GetFoodResource_Dev:
        // The offset from GetEnergyResource_Dev is both the queue index and the ResourceType
        // value, so the two enumerations must keep the same order.
        m_resourceLists[static_cast<std::size_t>(args.Type) - static_cast<std::size_t>(GetEnergyResource_Dev)]
            .push_back(
                static_cast<ResourceType>(static_cast<int>(args.Type) - static_cast<int>(GetEnergyResource_Dev)));
        co_return;
    case GetCoin_LevelItem: {
        AudioManager::TryPlaySE(SEKey::GetCoin);
        if (!m_moneyView || !m_rewordEffectManager)
            co_return;
        // Reserved before the first wait, so that the stage end already waits for this coin. If
        // the flight throws, the reservation's destructor closes it without paying.
        auto coin = m_moneyView->Reserve();
        co_await m_rewordEffectManager->GetRewordEffectTask_Spot(args.Value, TrailEffectType::Coin, 1);
        coin.Land(args.Value);
        co_return;
    }
    default:
        break;
    }

    ItemView* icon = FindItem(args.ItemID);
    // These two kinds pay nothing: without an icon on the bar they have no effect.
    if (args.Type == Simple || args.Type == CountDown) {
        if (icon && args.Type == Simple)
            icon->UseInfluenceAbility();
        else if (icon)
            icon->SetCountdown(args.Value);
        co_return;
    }
    // Relies on the payout kinds lying together from GetCoin to GetToken3. FlightTask treats what
    // is neither coin nor resource as a token, so a new kind placed in this range would be paid as
    // one.
    if (args.Type < GetCoin || args.Type > GetToken3)
        co_return;

    // A payout counts even when its icon is still queued or already gone: it then flies from the bar's first icon,
    // or pops on its counter when the bar is empty.
    Node* source = nullptr;
    if (icon) {
        icon->Life().Spawn(icon->UseAbilityTask());
        const auto place = std::ranges::find(m_items, Handle<ItemView>(icon)) - m_items.begin();
        // An icon on another page is hidden and cannot be the start of a flight. With 12 to a
        // page, page 1 shows places 12 to 23.
        const bool isShown = place >= m_currentPage * PageSize() && place < (m_currentPage + 1) * PageSize();
        source = isShown ? &icon->rectTransform() : nullptr;
    }
    if (!source) {
        if (ItemView* first = GetItem(0))
            source = &first->rectTransform();
    }
    co_await FlightTask(Handle<Node>(source), std::move(args));
}

// Works in two passes over the kind: the first picks the trail and reserves coins, the second
// counts the reward after the flight. Without an effect manager the second follows at once, so the
// reward is still counted.
Task<> ItemViewManager::FlightTask(Handle<Node> source, UseItemAbilityArgs args) {
    using enum UseItemAbilityType;
    TrailEffectType trail = TrailEffectType::Coin;
    std::optional<App::InGame::View::CoinReservation> coin;
    switch (args.Type) {
    case GetCoin:
        AudioManager::TryPlaySE(SEKey::GetCoin);
        // The round's money is raised before the flight, the run's total only on landing.
        AddRoundMoney(args.Value);
        if (m_moneyView)
            coin.emplace(m_moneyView->Reserve());
        break;
    case GetEnergyResource:
    case GetPartsResource:
    case GetFoodResource:
        // The offset from the first resource kind is the ResourceType value: one past
        // GetEnergyResource gives 1. Tokens are mapped the same way from GetToken1.
        trail = TrailOf(static_cast<ResourceType>(static_cast<int>(args.Type) - static_cast<int>(GetEnergyResource)));
        break;
    default:
        trail = TrailOf(static_cast<TokenType>(static_cast<int>(args.Type) - static_cast<int>(GetToken1)));
        break;
    }

    if (m_rewordEffectManager) {
        if (source)
            co_await m_rewordEffectManager->GetRewordEffectTask_Item(*source, args.Value, trail);
        else
            co_await m_rewordEffectManager->GetRewordEffectTask_Spot(args.Value, trail, 1);
    }

    switch (args.Type) {
    case GetCoin:
        if (coin)
            coin->Land(args.Value);
        break;
    case GetEnergyResource:
    case GetPartsResource:
    case GetFoodResource:
        if (m_resourceView)
            m_resourceView->AddCount(
                static_cast<ResourceType>(static_cast<int>(args.Type) - static_cast<int>(GetEnergyResource)),
                args.Value);
        break;
    default:
        AddTokens(static_cast<TokenType>(static_cast<int>(args.Type) - static_cast<int>(GetToken1)), args.Value);
        break;
    }
}

Task<> ItemViewManager::UpdateGetResourceObserverTask(int queue) {
    auto& list = m_resourceLists[static_cast<std::size_t>(queue)];
    while (true) {
        co_await WaitUntil([&list] { return !list.empty(); });
        const ResourceType type = list.front();
        list.pop_front();
        // Not awaited, so the 0.8 s pace does not depend on how long a flight takes and several
        // units may be in the air together.
        Life().Spawn(GetResourceTask(type));
        co_await DelayUnscaled(0.8f);
    }
}

Task<> ItemViewManager::GetResourceTask(ResourceType type) {
    if (m_rewordEffectManager)
        co_await m_rewordEffectManager->GetRewordEffectTask_Spot(1, TrailOf(type), 1);
    if (m_resourceView)
        m_resourceView->AddCount(type, 1);
}

void ItemViewManager::AddRoundMoney(const BigInteger& value) {
    if (m_roundMoneyView)
        m_roundMoneyView->SetMoney(value);
}

void ItemViewManager::AddTokens(TokenType type, const BigInteger& value) {
    if (m_tokenView)
        m_tokenView->AddCount(type, value);
}

} // namespace Torv
