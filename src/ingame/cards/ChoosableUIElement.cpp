/*
 * Turns pointer events on a card's frame into focus, choice and hold requests.
 * SubscribeFromButtons picks one of two wirings: hovering focuses and a click chooses, or, with
 * double click enabled, one tap focuses and a further tap chooses. Focus lifts the card from the
 * position recorded in Awake, and choosing publishes `m_index` and then drops the focus. A hold
 * request only publishes the index; the marks change through SetHold and ShowHoldMark.
 */
#include "ingame/cards/ChoosableUIElement.h"

#include "engine/platform/Engine.h"
#include "ingame/cards/MouseOverInfo.h"
#include "ui/input/DoubleClickChecker.h"
#include "ui/input/SelectableExtensions.h"

namespace Torv::App::InGame::View {

void ChoosableUIElement::Awake() {
    m_defaultPosition = m_parts.rect->AnchoredPosition();
}

// A second call without disposing `m_disposable` first would add a second set of subscriptions,
// and each click would then report twice.
void ChoosableUIElement::SubscribeFromButtons() {
    Node& frame = m_parts.frameButton->GetNode();
    const auto keep = [this](Subscription subscription) {
        // The bag is the card's, so it ends with the card too.
        m_disposable.Add(std::move(subscription));
    };
    const auto leftClicks = Core::OnLeftClickAsObservable(frame).Where(
        [](const PointerEvent& event) { return event.button == PointerButton::Left; });
    if (DoubleClickChecker::m_enabled) {
        keep(leftClicks.Where([&frame] { return DoubleClickChecker::IsNotFocus(frame); }).Subscribe([this] {
            OnPointerEnter();
        }));
        // A tap that has just focused the card is not also its confirmation: the focus is recorded a frame later.
        keep(leftClicks.Where([&frame] { return DoubleClickChecker::IsDoubleClick(frame); }).Subscribe([this] {
            OnSelect();
        }));
        // This wiring has no Exit subscription, so losing the selection is what lowers the card.
        keep(frame.OnPointer(PointerEventType::Deselect).Subscribe([this] { OnPointerExit(); }));
    } else {
        keep(frame.OnPointer(PointerEventType::Enter).Subscribe([this] { OnPointerEnter(); }));
        keep(frame.OnPointer(PointerEventType::Exit).Subscribe([this] { OnPointerExit(); }));
        keep(leftClicks.Subscribe([this] { OnSelect(); }));
    }
    if (m_parts.holdImage) {
        Node& hold = m_parts.holdImage->SetHitArea(true);
        keep(hold.OnPointer(PointerEventType::Down).Subscribe([this] { OnHoldFacility(); }));
        // The mark's own taps never reach the frame below it.
        keep(hold.OnPointer(PointerEventType::Click).Subscribe([] {}));
    }
    keep(Core::OnRightClickAsObservable(*m_parts.frameButton).Subscribe([this] { OnHoldFacility(); }));
}

void ChoosableUIElement::OnPointerEnter() {
    if (auto* audio = AudioManager::TryInstance())
        audio->PlaySE(SEKey::ButtonFocus);
    // The running tween is stopped first, so that two never drive the same y. The target is
    // counted from the resting position, not the current one: at rest 100 and offset 30 it is 130,
    // however often the focus changes midway.
    m_tweenerMove.Kill();
    m_tweenerMove = Tweens::AnchoredY(*m_parts.rect, m_defaultPosition.y + m_parts.selectUpOffset, 0.1f).SetUnscaled();
    if (m_parts.selectImage)
        m_parts.selectImage->SetActive(true);
    DoubleClickChecker::SetSelectObjectAsync(&m_parts.frameButton->GetNode());
    m_parts.frameButton->Select();
    Engine::Instance().GetDevice().PlayHaptic(HapticPreset::SoftImpact);
}

void ChoosableUIElement::OnPointerExit() {
    m_tweenerMove.Kill();
    m_tweenerMove = Tweens::AnchoredY(*m_parts.rect, m_defaultPosition.y, 0.1f).SetUnscaled();
    if (m_parts.selectImage)
        m_parts.selectImage->SetActive(false);
    DoubleClickChecker::SetSelectObject(nullptr);
}

void ChoosableUIElement::OnSelect() {
    if (auto* info = MouseOverInfo::Instance())
        info->HideInfo();
    // Subscribers run before the card is lowered and the recorded focus is cleared.
    m_onSelectSubject.OnNext(m_index);
    OnPointerExit();
    Engine::Instance().GetDevice().PlayHaptic(HapticPreset::Selection);
}

void ChoosableUIElement::OnHoldFacility() {
    m_onHoldFacilitySubject.OnNext(m_index);
}

void ChoosableUIElement::SetHold(bool isHold) {
    if (m_parts.holdActiveImage)
        m_parts.holdActiveImage->SetActive(isHold);
}

void ChoosableUIElement::ShowHoldMark(bool isShow) {
    if (m_parts.holdImage)
        m_parts.holdImage->SetActive(isShow);
}

bool ChoosableUIElement::IsHoldMarkShown() const {
    return m_parts.holdImage && m_parts.holdImage->IsActive();
}

// The state is read from the image itself, with no separate flag, so a card without that image
// never counts as held.
bool ChoosableUIElement::IsHeld() const {
    return m_parts.holdActiveImage && m_parts.holdActiveImage->IsActive();
}

} // namespace Torv::App::InGame::View
