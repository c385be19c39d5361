/*
 * Draws one item's icon and plays its tweens, all on the image's node and in unscaled time.
 * SetupTask stores the item first, and the click and enter streams let events through only while
 * one is stored.
 */
#include "ingame/board/rewards/ItemView.h"

#include "core/common/BigIntegerExtensions.h"
#include "engine/runtime/Runtime.h"
#include "ui/assets/AssetLoadUtility.h"
#include "ui/audio/AudioManager.h"

namespace Torv {

Task<> ItemView::SetupTask(const App::Settings::ItemSetting::ItemData* itemData, bool isPlaySE) {
    m_itemData = itemData;
    // A null item skips the load, so the image keeps the picture it had.
    if (itemData)
        co_await Core::LoadSpriteTask(m_itemImage, App::Settings::ItemSetting::GetSpriteAddress(*itemData));
    m_itemImage.GetNode().SetActive(true);
    if (isPlaySE) {
        if (AudioManager* audio = AudioManager::Instance())
            audio->PlaySE(SEKey::StageStartPopup);
    }
    co_await Tweens::PunchScale(rectTransform(), {0, 0.5f}, 0.3f, 2, 0).SetUnscaled();
}

Task<> ItemView::RemoveTask() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySE(SEKey::FacilityDestroy);
    co_await Tweens::PunchPosition(rectTransform(), {20, 0}, 0.4f, 31, 0).SetEase(Ease::Linear).SetUnscaled();
    co_await DelayUnscaled(0.2f);
    // Destroying the node comes last, after the shake and the pause; nothing may use this view
    // afterwards.
    GetNode().Destroy();
}

Task<> ItemView::UseAbilityTask() {
    m_tweener.Complete();
    m_tweener = Tweens::PunchScale(rectTransform(), {0, 0.5f}, 0.3f, 2, 0).SetUnscaled();
    co_return;
}

// The old hop must complete before the position is read, or a hop begun in mid-air would take that
// height as its resting place.
void ItemView::UseInfluenceAbility() {
    m_influenceSequence.Complete();
    Node& node = rectTransform();
    m_influenceSequence = Tweens::Jump(node, node.AnchoredPosition(), 25, 3, 0.6f).SetEase(Ease::Linear).SetUnscaled();
}

void ItemView::SetCountdown(const BigInteger& value) {
    m_countdownText.GetNode().SetActive(true);
    m_countdownText.SetText(Core::ToCustomString(value, 2));
}

Stream<ItemView*> ItemView::OnSelectButton() {
    // The item is tested at each event, so subscribing before SetupTask works.
    return m_itemImage.GetNode()
        .OnPointer(PointerEventType::Click)
        .Where([this] { return m_itemData != nullptr; })
        .Select([this] { return this; });
}

Stream<ItemView*> ItemView::OnFocusButton() {
    return m_itemImage.GetNode()
        .OnPointer(PointerEventType::Enter)
        .Where([this] { return m_itemData != nullptr; })
        .Select([this] { return this; });
}

Stream<ItemView*> ItemView::OnExitFocusButton() {
    return m_itemImage.GetNode().OnPointer(PointerEventType::Exit).Select([this] { return this; });
}

} // namespace Torv
