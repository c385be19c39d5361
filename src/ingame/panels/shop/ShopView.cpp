/*
 * Shows the shop, turns taps into slot indexes for the subjects given to ShowShopTask, and
 * displays what the controller reports back. An opening runs from ShowShopTask to WaitShopTask;
 * re-draws, sold-out marks and price changes come in between. A slot's place in its list equals
 * its offer's index in the shop data, so a failed or hidden slot leaves null instead of closing
 * the gap. Bindings to slots live in m_disposable and are renewed, while the map buttons stay
 * bound in m_peek until the view is destroyed.
 */
#include "ingame/panels/shop/ShopView.h"

#include "core/run/PlayData.h"
#include "ingame/panels/draw/TokenSpending.h"
#include "ui/assets/AssetLoadUtility.h"
#include "ui/input/DoubleClickChecker.h"

namespace Torv::App::InGame::View {
namespace {

using namespace Settings;

// Read afresh at each call, so labels and button states are only as recent as the last method that
// asked. PlayData must exist by then.
int ShopMoney() {
    return Data::PlayData::Instance()->TokenCount[Core::ToIndex(Data::TokenType::ShopMoney)];
}

/// The picture of an offer, or empty when the master data lacks the offer.
std::optional<std::string> OfferAddress(int kind, const std::string& id) {
    // The numbers are ShopView's Kind values cast to int: 0 item, 1 special, 2 ground. Tokens have
    // no row and must not be passed, since 3 would be looked up as a ground.
    switch (kind) {
    case 0:
        if (const auto* row = ItemSetting::Instance()->FindItemData(id))
            return ItemSetting::GetSpriteAddress(*row);
        break;
    case 1:
        if (const auto* row = SpecialSetting::Instance()->FindSpecialData(id))
            return SpecialSetting::GetSpriteAddress(*row);
        break;
    default:
        if (const auto* row = GroundSetting::Instance()->FindGroundData(id))
            return GroundSetting::GetSpriteAddress(*row);
        break;
    }
    return std::nullopt;
}

/// Shows the guard for as long as the returned scope lasts.
ScopeGuard Guard(Node* guard) {
    if (!guard)
        return {};
    guard->SetActive(true);
    // The handle covers a node destroyed while the coroutine holding the scope is suspended.
    // Scopes are not counted, so two must not overlap on one guard: the first to end would hide
    // it.
    return ScopeGuard([handle = Handle<Node>(guard)] {
        if (handle)
            handle->SetActive(false);
    });
}

} // namespace

// Binds the map buttons once. They go into m_peek because SetupButton clears m_disposable, which
// would cut them off after the first opening.
void ShopView::Awake() {
    m_tileInfoPanelView = FindTileInfoPanelView();
    m_parts.mapButton->OnClick()
        .Subscribe([this] {
            AudioManager::TryPlaySE(SEKey::Confirm);
            m_parts.shopViewRoot->SetActive(false);
            m_parts.mapViewUI->Open();
            DoubleClickChecker::SetSelectObject(nullptr);
            DoubleClickChecker::DisableDoubleClick();
            // Forgets the selection as well, so that after the peek a tap on the same slot brings
            // its card back.
            ResetStatusUI();
        })
        .AddTo(m_peek);
    m_parts.mapCloseButton->OnClick()
        .Subscribe([this] {
            AudioManager::TryPlaySE(SEKey::BackButton);
            m_parts.shopViewRoot->SetActive(true);
            DoubleClickChecker::EnableDoubleClick();
            m_parts.mapViewUI->Close();
            ClosePanel(m_tileInfoPanelView);
        })
        .AddTo(m_peek);
}

// The callbacks capture this, so they have to be gone before the view is.
void ShopView::OnDestroy() {
    m_disposable.Dispose();
    m_peek.Dispose();
}

Task<> ShopView::ShowShopTask(std::shared_ptr<Data::ShopData> shopData, ShopSubjects subjects) {
    m_subjects = subjects;
    m_parts.shopViewRoot->SetActive(true);
    // No tap reaches the slots until they are bound, however the opening ends.
    const ScopeGuard guard = Guard(m_parts.buttonGuard);
    m_parts.buttonGroup->SetActive(false);
    // Awaited before the slide, so the window comes in with its slots already filled.
    co_await SetupShopItemTask(std::move(shopData));
    // Unscaled time keeps the window moving even when the game's time scale is 0.
    co_await Tweens::AnchoredY(*m_parts.shopWindowRoot, 0, 0.5f).SetEase(Ease::InOutCubic).SetUnscaled();
    m_parts.buttonGroup->SetActive(true);
    SetupButton();
}

// Rebuilds the slots from nothing. Bindings go first, then the nodes, then the lists, whose raw
// pointers would otherwise refer to destroyed slots.
Task<> ShopView::SetupShopItemTask(std::shared_ptr<Data::ShopData> shopData) {
    m_disposable.Clear();
    for (Node* root : {m_parts.itemListRoot, m_parts.specialRoot, m_parts.groundRoot, m_parts.tokenRoot})
        root->DestroyChildren();
    m_itemList.clear();
    m_specialList.clear();
    m_groundList.clear();
    m_tokenList.clear();
    for (auto& made : m_offerSlots)
        made.clear();
    SetRelotteryPrice(shopData->RelotteryPrice);
    SetCoinText();
    co_await SetupKindTask(Kind::Item, shopData->ItemDataList);
    co_await SetupKindTask(Kind::Special, shopData->SpecialDataList);
    co_await SetupKindTask(Kind::Ground, shopData->GroundDataList);
    // Index 0 is the re-draw token and 1 the replace token, for the price, the picture and the
    // index later sent to buyToken alike.
    for (int index = 0; index < 2; ++index) {
        Node* node = co_await Core::AssetLoadUtility::SafeInstantiateAsync(k_shopItemAddress, m_parts.tokenRoot);
        auto* slot = node ? node->Get<ShopItemUI>() : nullptr;
        if (!slot) {
            Log::Error("ショップの枠を作れません");
            // Null holds the place: if the first token fails, the second is still found at index
            // 1.
            m_tokenList.push_back(nullptr);
            continue;
        }
        slot->IsToken = true;
        co_await slot->SetupTask(index, "", shopData->TokenPrice[index], false,
                                 index == 0 ? k_relotteryTokenSprite : k_replaceTokenSprite);
        slot->HideHoldImage();
        m_tokenList.push_back(slot);
    }
}

// Makes the slots one after another, which keeps the row in the order of the data, then waits for
// their setups together. The entries are taken by value, so references into them hold across the
// waits.
Task<> ShopView::SetupKindTask(Kind kind, std::vector<Data::ShopItemData> entries) {
    Node* root = kind == Kind::Item      ? m_parts.itemListRoot
                 : kind == Kind::Special ? m_parts.specialRoot
                                         : m_parts.groundRoot;
    auto& list = List(kind);
    std::vector<Task<>> setups;
    for (int index = 0; index < std::ssize(entries); ++index) {
        const auto& entry = entries[index];
        Node* node = co_await Core::AssetLoadUtility::SafeInstantiateAsync(k_shopItemAddress, root);
        auto* slot = node ? node->Get<ShopItemUI>() : nullptr;
        // Two lists are kept in step. With offers A, unknown, C this one gets three slots while
        // the shown list gets A, null, C; a later re-draw can then revive the middle slot.
        m_offerSlots[static_cast<std::size_t>(kind)].push_back(slot);
        const auto address = OfferAddress(static_cast<int>(kind), entry.ID);
        if (slot && !address) {
            // The offer stays out of reach, and the other slots keep their indexes.
            Log::Error("{} のショップデータがありません", entry.ID);
            node->SetActive(false);
            slot = nullptr;
        }
        list.push_back(slot);
        if (slot)
            setups.push_back(slot->SetupTask(index, entry.ID, entry.Price, entry.IsHold, *address));
    }
    co_await WhenAll(std::move(setups));
}

// Clearing first makes this repeatable: a second call without it would send each tap twice. Needed
// again whenever a slot enters or leaves the shown lists.
void ShopView::SetupButton() {
    m_disposable.Clear();
    m_parts.replaceButton->OnClick()
        .Subscribe([this] {
            AudioManager::TryPlaySE(SEKey::Confirm);
            if (m_subjects.relottery)
                m_subjects.relottery->OnNext();
        })
        .AddTo(m_disposable);
    // The subjects are captured as pointers and may be null, in which case the tap is dropped.
    const auto bind = [this](Kind kind, const Subject<int>* buy, const Subject<int>* hold) {
        for (ShopItemUI* slot : List(kind)) {
            if (!slot)
                continue;
            slot->OnClickBuyButton()
                .Subscribe([buy](int index) {
                    if (buy)
                        buy->OnNext(index);
                })
                .AddTo(m_disposable);
            if (kind != Kind::Token)
                slot->OnClickHoldButton()
                    .Subscribe([hold](int index) {
                        if (hold)
                            hold->OnNext(index);
                    })
                    .AddTo(m_disposable);
            slot->OnClickUI()
                .Subscribe([this, kind](ShopItemUI* focused) {
                    // The task gets a copy of the ID and a handle, and runs on m_focusLife, so
                    // clearing the bindings does not stop a card that is still loading.
                    m_focusLife.Spawn(FocusTask(kind, focused->ID, Handle<ShopItemUI>(focused)));
                })
                .AddTo(m_disposable);
        }
    };
    bind(Kind::Item, m_subjects.buyItem, m_subjects.holdItem);
    bind(Kind::Special, m_subjects.buySpecial, m_subjects.holdSpecial);
    bind(Kind::Ground, m_subjects.buyGround, m_subjects.holdGround);
    bind(Kind::Token, m_subjects.buyToken, nullptr);
}

// Moves the frame and replays the icon's reaction at each tap, but changes the card only when the
// ID on view changes. Two slots with the same ID therefore share a card.
Task<> ShopView::FocusTask(Kind kind, std::string id, Handle<ShopItemUI> slot) {
    AudioManager::TryPlaySE(SEKey::TileFocus);
    ShowFocus(slot.Get());
    if (slot)
        slot->PlayIconReaction();
    // A token has no card, so it counts as nothing on view: after item A it puts the cards away,
    // while with no card open it returns early.
    const std::optional<std::string> shown = kind == Kind::Token ? std::nullopt : std::optional(id);
    if (m_currentSelectID == shown)
        co_return;
    // Set before the wait, so a second tap during loading does not start the same setup again.
    m_currentSelectID = shown;
    auto& item = *m_parts.focusItemInfoMoveController;
    auto& special = *m_parts.focusSpecialInfoMoveController;
    auto& ground = *m_parts.focusGroundInfoMoveController;
    switch (kind) {
    case Kind::Item:
        // The card is filled before it moves, so it does not slide in with the previous offer's
        // contents.
        co_await m_parts.itemStatusUI->Setup(ItemSetting::Instance()->FindItemData(id), "");
        special.ResetUI();
        ground.ResetUI();
        item.MoveUI();
        break;
    case Kind::Special:
        co_await m_parts.specialStatusUI->Setup(SpecialSetting::Instance()->FindSpecialData(id));
        item.ResetUI();
        ground.ResetUI();
        special.MoveUI();
        break;
    case Kind::Ground:
        co_await m_parts.groundStatusUI->Setup(GroundSetting::Instance()->FindGroundData(id));
        item.ResetUI();
        special.ResetUI();
        ground.MoveUI();
        break;
    case Kind::Token:
        item.ResetUI();
        special.ResetUI();
        ground.ResetUI();
        break;
    }
}

void ShopView::ShowFocus(const ShopItemUI* focused) {
    for (auto* list : {&m_itemList, &m_specialList, &m_groundList, &m_tokenList})
        for (ShopItemUI* slot : *list)
            if (slot)
                slot->ShowFocus(slot == focused);
}

void ShopView::ResetStatusUI() {
    ShowFocus(nullptr);
    m_parts.focusItemInfoMoveController->ComeBackUI();
    m_parts.focusSpecialInfoMoveController->ComeBackUI();
    m_parts.focusGroundInfoMoveController->ComeBackUI();
    m_currentSelectID.reset();
}

// Waits for a single press of the skip button, which SetupButton does not bind, so it must be
// awaited while the shop is open.
Task<> ShopView::WaitShopTask() {
    co_await m_parts.skipButton->OnClick().First();
    AudioManager::TryPlaySE(SEKey::Confirm);
    // Dropped before the slide, so a slot cannot send a purchase while the window leaves.
    m_disposable.Clear();
    m_parts.buttonGroup->SetActive(false);
    {
        const ScopeGuard guard = Guard(m_parts.buttonGuard);
        co_await Tweens::AnchoredY(*m_parts.shopWindowRoot, k_hiddenY, 0.5f).SetEase(Ease::InOutCubic).SetUnscaled();
    }
    m_parts.shopViewRoot->SetActive(false);
    ResetStatusUI();
}

// Replaces the offers in the existing slots. Pictures are loaded first and the slots changed
// afterwards in one go, so a slow picture does not leave old and new offers side by side. The
// number of slots stays as it was at the opening.
Task<> ShopView::RelotteryShopItemTask(std::shared_ptr<Data::ShopData> shopData) {
    const ScopeGuard guard = Guard(m_parts.buttonGuard);
    ResetStatusUI();
    SetCoinText();
    // Null when the new data is shorter than the row; such a slot keeps its old offer.
    const auto entryOf = [](const std::vector<Data::ShopItemData>& entries, int index) {
        return index < std::ssize(entries) ? &entries[index] : nullptr;
    };
    const std::pair<Kind, const std::vector<Data::ShopItemData>*> kinds[] = {
        {Kind::Item, &shopData->ItemDataList},
        {Kind::Ground, &shopData->GroundDataList},
        {Kind::Special, &shopData->SpecialDataList}};
    // A new offer without a row hides its slot, and the other slots keep their indexes; a slot hidden so far comes
    // back once its offer has a row. One that has never held an offer is set up from scratch.
    std::vector<Task<>> preloads;
    std::vector<Task<>> firstSetups;
    std::vector<const ShopItemUI*> fresh;
    bool isShownChanged = false;
    for (const auto& [kind, entries] : kinds) {
        auto& list = List(kind);
        const auto& made = m_offerSlots[static_cast<std::size_t>(kind)];
        for (int index = 0; index < std::ssize(list) && index < std::ssize(made); ++index) {
            const auto* entry = entryOf(*entries, index);
            ShopItemUI* slot = made[index];
            if (!slot || !entry)
                continue;
            const auto address = OfferAddress(static_cast<int>(kind), entry->ID);
            if (!address) {
                Log::Error("{} のショップデータがありません", entry->ID);
                // Counts only a slot that was on show until now; one already hidden needs no new
                // binding.
                isShownChanged = isShownChanged || list[index];
                slot->GetNode().SetActive(false);
                list[index] = nullptr;
                continue;
            }
            if (!list[index]) {
                isShownChanged = true;
                slot->GetNode().SetActive(true);
                list[index] = slot;
                if (slot->ID.empty()) {
                    fresh.push_back(slot);
                    firstSetups.push_back(slot->SetupTask(index, entry->ID, entry->Price, entry->IsHold, *address));
                    // A first setup brings its own picture, so it needs no preload, and being in
                    // fresh keeps it out of the second pass.
                    continue;
                }
            }
            preloads.push_back(slot->RelotteryPreload(*address));
        }
    }
    co_await WhenAll(std::move(firstSetups));
    co_await WhenAll(std::move(preloads));
    // Done before the offers change: a hidden slot loses its bindings and a returned one gets
    // them.
    if (isShownChanged)
        SetupButton();
    std::vector<Task<>> changes;
    for (const auto& [kind, entries] : kinds)
        for (int index = 0; index < std::ssize(List(kind)); ++index)
            if (ShopItemUI* slot = List(kind)[index];
                slot && entryOf(*entries, index) && std::ranges::find(fresh, slot) == fresh.end()) {
                const auto& entry = (*entries)[index];
                changes.push_back(slot->RelotterySetupTask(entry.ID, entry.Price, entry.IsHold, kind == Kind::Item));
            }
    AudioManager::TryPlaySE(SEKey::ShopItemPopup);
    co_await WhenAll(std::move(changes));
    // Tokens are not re-drawn, but the money may have changed, so their frames are checked again.
    for (ShopItemUI* slot : m_tokenList)
        if (slot)
            slot->SetPurchaseAvailability();
    SetRelotteryPrice(shopData->RelotteryPrice);
}

// The three sold-out methods work alike. A missing slot is skipped, yet the card is still put away
// and the money shown anew.
void ShopView::ShowSoldOutUI_Item(int index) {
    if (ShopItemUI* slot = ItemSlot(index))
        slot->SetSoldOut();
    ResetStatusUI();
    SetCoinText();
}

void ShopView::ShowSoldOutUI_Special(int index) {
    if (ShopItemUI* slot = SpecialSlot(index))
        slot->SetSoldOut();
    ResetStatusUI();
    SetCoinText();
}

void ShopView::ShowSoldOutUI_Ground(int index) {
    if (ShopItemUI* slot = GroundSlot(index))
        slot->SetSoldOut();
    ResetStatusUI();
    SetCoinText();
}

// A token stays on sale at its new price, so the slot is not marked sold out and the focus is left
// alone.
void ShopView::BuyToken(int index, int price) {
    if (ShopItemUI* slot = TokenSlot(index))
        slot->SetPrice(price);
    SetCoinText();
}

// To be called after the money or a price has changed; the slots do not watch either.
void ShopView::UpdatePurchaseAvailability() {
    for (auto* list : {&m_itemList, &m_specialList, &m_groundList, &m_tokenList})
        for (ShopItemUI* slot : *list)
            if (slot)
                slot->SetPurchaseAvailability();
    m_parts.replaceButton->SetAvailable(ShopMoney() >= m_relotteryPrice);
    SetCoinText();
}

void ShopView::SetRelotteryPrice(int price) {
    m_relotteryPrice = price;
    m_parts.replaceNumberText->SetValue(price);
    // Exact money is enough: at price 5, 5 can pay and 4 cannot.
    m_parts.replaceButton->SetAvailable(ShopMoney() >= price);
}

void ShopView::ShowShopView(bool isShow) {
    m_parts.shopViewRoot->SetActive(isShow);
    if (!isShow)
        ResetStatusUI();
}

void ShopView::SetCoinText() {
    m_parts.shopCoinText->SetValue(ShopMoney());
}

std::vector<ShopItemUI*>& ShopView::List(Kind kind) {
    switch (kind) {
    case Kind::Item:
        return m_itemList;
    case Kind::Special:
        return m_specialList;
    case Kind::Ground:
        return m_groundList;
    default:
        return m_tokenList;
    }
}

ShopItemUI* ShopView::Slot(Kind kind, int index) const {
    // The cast only lets a const method use List; nothing is modified. In a list of three, -1 and
    // 3 give null, as does a hidden slot.
    const auto& list = const_cast<ShopView*>(this)->List(kind);
    return index >= 0 && index < std::ssize(list) ? list[index] : nullptr;
}

ShopItemUI* ShopView::ItemSlot(int index) const {
    return Slot(Kind::Item, index);
}

ShopItemUI* ShopView::SpecialSlot(int index) const {
    return Slot(Kind::Special, index);
}

ShopItemUI* ShopView::GroundSlot(int index) const {
    return Slot(Kind::Ground, index);
}

ShopItemUI* ShopView::TokenSlot(int index) const {
    return Slot(Kind::Token, index);
}

} // namespace Torv::App::InGame::View
