/*
 * Runs one shop slot: it shows price, picture and hold mark, and turns pointer input into events
 * for the shop. Buying takes two steps: a first press focuses the slot through OnClick, and the
 * stream from OnClickBuyButton lets a later click through only if DoubleClickChecker accepts it.
 * m_isSoldOut blocks focusing, holding and buying alike. For a re-draw, RelotteryPreload has to
 * run before RelotterySetupTask, which shows the sprite it stored.
 */
#include "ingame/panels/shop/ShopItemUI.h"

#include "core/run/PlayData.h"
#include "engine/platform/Engine.h"
#include "engine/scene/AssetCatalogue.h"
#include "ingame/cards/CardText.h"
#include "ui/audio/AudioManager.h"
#include "ui/input/DoubleClickChecker.h"
#include "ui/input/SelectableExtensions.h"

namespace Torv::App::InGame::View {
namespace {

int ShopMoney() {
    return Data::PlayData::Instance()->TokenCount[Core::ToIndex(Data::TokenType::ShopMoney)];
}

void Haptic(HapticPreset preset) {
    Engine::Instance().GetDevice().PlayHaptic(preset);
}

} // namespace

void ShopItemUI::OnAttach() {
    // Nothing reacts before the slot is set up.
}

Stream<int> ShopItemUI::OnClickBuyButton() {
    Node& buy = *m_parts.buyButton;
    // The stream can outlive the slot, so it holds a handle. The handle is tested before `buy` is
    // used, so a click after the slot is gone stops there. Index is read at the click, which gives
    // the slot's current number even if SetupTask has run again since the subscription.
    return Core::OnLeftClickAsObservable(buy)
        .Where([handle = Handle<ShopItemUI>(this), &buy](const PointerEvent& event) {
            return event.button == PointerButton::Left && handle && !handle->m_isSoldOut &&
                   DoubleClickChecker::IsDoubleClick(buy);
        })
        .Select([handle = Handle<ShopItemUI>(this)] { return handle ? handle->Index : 0; });
}

Task<> ShopItemUI::SetupTask(int index, std::string id, int price, bool isHold, std::string address) {
    // The flag and the price must be set before SetPurchaseAvailability, which returns early for a
    // sold-out slot and compares against m_price.
    m_isSoldOut = false;
    m_price = price;
    Index = index;
    ID = std::move(id);
    m_parts.priceText->SetValue(price);
    SetPurchaseAvailability();
    LoadCardPicture(*m_parts.iconImage, address);
    m_parts.lockImage->SetActive(isHold);

    // A slot can be set up again. Without this the old handlers would stay, and one right click
    // would call OnHold twice and switch the lock straight back.
    m_bindings.Clear();
    Node& buy = *m_parts.buyButton;
    // Focus, then a frame later the slot is the gate's target; so the focusing tap never also buys.
    m_bindings.Add(Core::OnEnterOrClickAsObservable(buy)
                       .Where([&buy](const PointerEvent& event) {
                           return event.button == PointerButton::Left && DoubleClickChecker::IsNotFocus(buy);
                       })
                       .Subscribe([this] { OnClick(); }));
    m_bindings.Add(Core::OnRightClickAsObservable(buy).Subscribe([this] { OnHold(); }));
    m_bindings.Add(Core::OnLeftClickAsObservable(*m_parts.lockButton)
                       .Where([](const PointerEvent& event) { return event.button == PointerButton::Left; })
                       .Subscribe([this] { OnHold(); }));
    m_bindings.Add(Core::OnLeftClickAsObservable(buy).Subscribe([] { Haptic(HapticPreset::LightImpact); }));
    return {};
}

void ShopItemUI::OnClick() {
    if (m_isSoldOut)
        return;
    m_onClickUISubject.OnNext(this);
    DoubleClickChecker::SetSelectObjectAsync(m_parts.buyButton);
    Haptic(HapticPreset::Selection);
}

void ShopItemUI::OnHold() {
    if (m_isSoldOut || IsToken)
        return;
    // The lock image's active state is the hold state itself. It is switched before the event goes
    // out, because the event carries only the index and a listener that asks IsHoldShown must get
    // the new state.
    m_parts.lockImage->SetActive(!m_parts.lockImage->IsActive());
    if (auto* audio = AudioManager::TryInstance())
        audio->PlaySE(SEKey::Locking);
    m_onHoldSubject.OnNext(Index);
}

void ShopItemUI::HideHoldImage() {
    m_parts.lockImage->SetActive(false);
    m_parts.lockImageBG->SetActive(false);
}

void ShopItemUI::SetSoldOut() {
    // Stays set until SetupTask, or a re-draw that refills the slot, clears it.
    m_isSoldOut = true;
    ShowFocus(false);
    m_parts.soldOutImage->SetActive(true);
    m_parts.priceRoot->SetActive(false);
    m_parts.iconRoot->SetActive(false);
    // Nothing is left to hold.
    m_parts.lockImageBG->SetActive(false);
}

void ShopItemUI::SetPrice(int price) {
    m_price = price;
    m_parts.priceText->SetValue(price);
}

void ShopItemUI::SetPurchaseAvailability() {
    if (m_isSoldOut)
        return;
    // The balance is read at the time of the call and nothing here listens for changes, so this
    // has to be called again when the money changes. Having exactly the price is enough: with 5
    // against a price of 5 the frame stays off.
    m_parts.dontBuyFrame->SetActive(ShopMoney() < m_price);
}

void ShopItemUI::PlayIconReaction() {
    // Finishes a jump that is still running before the position is read. Otherwise a point in
    // mid-air would become the new resting place and the icon would drift with quick repeats.
    m_iconSequence.Complete();
    Node& icon = m_parts.iconImage->GetNode();
    m_iconSequence = Tweens::Jump(icon, icon.AnchoredPosition(), 30, 1, 0.2f).SetUnscaled();
}

Task<> ShopItemUI::RelotteryPreload(std::string address) {
    auto& assets = AssetCatalogue::Instance();
    // Loaded ahead so that RelotterySetupTask has the picture ready when its animation ends. An
    // address the catalogue lacks gives the placeholder and a warning.
    m_relotteryPreload = assets.LoadSprite(assets.HasSprite(address) ? address : k_placeholderSprite);
    if (!assets.HasSprite(address))
        Log::Warning("{} の画像がありません", address);
    return {};
}

Task<> ShopItemUI::RelotterySetupTask(std::string id, int price, bool isHold, bool isItem) {
    // A sold-out slot is refilled only when isItem is set. Otherwise it stays sold out, with its
    // ID and price unchanged.
    if (m_isSoldOut && !isItem)
        co_return;
    ID = std::move(id);
    m_price = price;
    m_iconSequence.Complete();
    // A held slot just shakes: its picture, lock and price text stay as they are, and the
    // preloaded sprite is not used.
    if (isHold) {
        co_await Tweens::Shake(*m_parts.iconRoot, {25, 25}, 0.2f, 100).SetUnscaled();
        SetPurchaseAvailability();
        co_return;
    }
    // A sold-out slot lets its mark jump, then swaps the mark for the price and icon; any other
    // slot lets the icon jump. Either way the new content below is set only after the animation.
    if (m_isSoldOut) {
        Node& mark = *m_parts.soldOutImage;
        co_await Tweens::Jump(mark, mark.AnchoredPosition(), 50, 1, 0.2f).SetUnscaled();
        mark.SetActive(false);
        m_parts.priceRoot->SetActive(true);
        m_parts.iconRoot->SetActive(true);
        m_parts.lockImageBG->SetActive(!IsToken);
        // Must be cleared before SetPurchaseAvailability below, which would otherwise return
        // without updating the frame.
        m_isSoldOut = false;
    } else {
        Node& icon = *m_parts.iconRoot;
        co_await Tweens::Jump(icon, icon.AnchoredPosition(), 50, 1, 0.2f).SetUnscaled();
    }
    m_parts.iconImage->SetSprite(m_relotteryPreload);
    m_parts.lockImage->SetActive(false);
    m_parts.priceText->SetValue(price);
    SetPurchaseAvailability();
}

void ShopItemUI::ShowFocus(bool isShow) {
    // The focus frame is optional, so a slot built without one ignores the call.
    if (m_parts.focusFrame)
        m_parts.focusFrame->SetActive(isShow);
}

bool ShopItemUI::IsHoldShown() const {
    return m_parts.lockImage->IsActive();
}

bool ShopItemUI::IsUnaffordableShown() const {
    return m_parts.dontBuyFrame->IsActive();
}

} // namespace Torv::App::InGame::View
