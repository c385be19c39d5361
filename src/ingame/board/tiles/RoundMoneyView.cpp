/*
 * Keeps a running BigInteger total and, on each change, writes it to both an observable value and
 * the on-screen number text.
 */
#include "ingame/board/tiles/RoundMoneyView.h"

#include "engine/widgets/Label.h"
#include "ui/widgets/CustomNumberTextUI.h"

namespace Torv::App::InGame::View {

void RoundMoneyView::StageStart() {
    m_currentValue = 0;
    m_displayValue.SetValue(m_currentValue);
    m_customNumberText.SetValue(m_currentValue);
}

void RoundMoneyView::SetMoney(const BigInteger& delta) {
    Node& text = m_moneyText.GetNode();
    // A punch killed midway leaves the text stretched, so the scale returns to 1 before the next
    // one begins.
    m_punchScaleTweener.Kill();
    text.SetScale(1);
    m_punchScaleTweener =
        Tweens::PunchScale(text, {0, 0.3f}, 0.2f, 1, 0).SetEase(Ease::OutSine).SetUnscaled().OnComplete([this] {
            m_punchScaleTweener = {};
        });
    m_currentValue += delta;
    m_displayValue.SetValue(m_currentValue);
    m_customNumberText.SetValue(m_currentValue);
}

} // namespace Torv::App::InGame::View
