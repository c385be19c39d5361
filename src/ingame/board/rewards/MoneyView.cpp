/*
 * Keeps the money total that the player sees and counts the payouts still in flight. Reserve
 * raises the count before a flight, and landing or dropping the reservation lowers it once, which
 * lets StageEndTask wait until it reaches 0.
 */
#include "ingame/board/rewards/MoneyView.h"

#include "core/run/PlayData.h"
#include "core/save/UserData.h"
#include "engine/runtime/Runtime.h"

namespace Torv::App::InGame::View {

CoinReservation::CoinReservation(MoneyView& view) : m_view(view), m_isOpen(true) {
    ++view.ReservedCount;
}

// The source is left closed, so only one of the two objects can lower the count.
CoinReservation::CoinReservation(CoinReservation&& other) noexcept
    : m_view(other.m_view), m_isOpen(std::exchange(other.m_isOpen, false)) {}

CoinReservation& CoinReservation::operator=(CoinReservation&& other) noexcept {
    if (this != &other) {
        // The reservation held so far is closed first, or its count would stay raised and the
        // stage end would keep waiting.
        Release();
        m_view = other.m_view;
        m_isOpen = std::exchange(other.m_isOpen, false);
    }
    return *this;
}

// Closed before paying, so the destructor's Release then does nothing; SetMoney lowers the count
// itself. If the view is gone, the amount is dropped.
void CoinReservation::Land(const BigInteger& value) {
    if (!std::exchange(m_isOpen, false))
        return;
    if (MoneyView* view = m_view.Get())
        view->SetMoney(value);
}

void CoinReservation::Release() {
    if (!std::exchange(m_isOpen, false))
        return;
    if (MoneyView* view = m_view.Get())
        view->CloseReservation();
}

MoneyView::MoneyView(Label& moneyText) : m_moneyText(moneyText) {}

void MoneyView::OnAttach() {
    m_customNumberText = &GetNode().Add<CustomNumberTextUI>(m_moneyText);
}

void MoneyView::Setup() {
    const auto* playData = Data::PlayData::Instance();
    const UserData* userData = UserData::Instance();
    if (!playData || !playData->IsContinue || !userData || !userData->InterruptionData)
        return;
    m_currentValue = userData->InterruptionData->currentMoney;
    m_displayValue.SetValue(m_currentValue);
    m_customNumberText->SetValue(m_currentValue);
}

CoinReservation MoneyView::Reserve() {
    return CoinReservation(*this);
}

void MoneyView::SetMoney(const BigInteger& value) {
    m_punchScaleTweener.Kill();
    // A killed punch can leave the label stretched, so the scale is reset before the next punch
    // starts from it.
    Node& label = m_moneyText.GetNode().SetScale(1);
    m_punchScaleTweener =
        Tweens::PunchScale(label, {0, 0.3f}, 0.2f, 1, 0).SetEase(Ease::OutSine).SetUnscaled().OnComplete([this] {
            m_punchScaleTweener = {};
        });
    m_currentValue += value;
    m_displayValue.SetValue(m_currentValue);
    m_customNumberText->SetValue(m_currentValue);
    // Comes last, so the total already includes the amount when the count reaches 0.
    CloseReservation();
}

void MoneyView::CloseReservation() {
    // An amount added without a reservation closes none: the count would go below 0 and the next coin in flight
    // would no longer hold up the stage end.
    if (ReservedCount > 0)
        --ReservedCount;
}

Task<> MoneyView::StageEndTask() {
    co_await WaitUntil([this] { return ReservedCount <= 0; });
    m_moneyText.GetNode().SetScale(1);
    ReservedCount = 0;
}

} // namespace Torv::App::InGame::View
