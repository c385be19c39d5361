#pragma once

#include "engine/runtime/Numeric.h"
#include "engine/runtime/Stream.h"
#include "engine/scene/Tween.h"

namespace Torv {
class CustomNumberTextUI;
class Label;
} // namespace Torv

namespace Torv::App::InGame::View {

/// The money earned in the current stage. A payout shows here the moment it is announced, while the run's money
/// counter is credited when the payout's coin lands.
class RoundMoneyView : public Component {
public:
    RoundMoneyView(Label& moneyText, CustomNumberTextUI& customNumberText)
        : m_moneyText(moneyText), m_customNumberText(customNumberText) {}

    const ReactiveProperty<BigInteger>& DisplayValue() const { return m_displayValue; }
    const BigInteger& Value() const { return m_currentValue; }

    /// Back to 0.
    void StageStart();
    /// Adds with a punch of the number, also during a pause; a new payout restarts the punch from rest.
    void SetMoney(const BigInteger& delta);

private:
    Label& m_moneyText;
    CustomNumberTextUI& m_customNumberText;
    BigInteger m_currentValue{0};
    ReactiveProperty<BigInteger> m_displayValue{BigInteger{0}};
    Tween m_punchScaleTweener;
};

} // namespace Torv::App::InGame::View
