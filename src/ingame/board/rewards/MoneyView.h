#pragma once

#include "engine/runtime/Numeric.h"
#include "engine/runtime/Stream.h"
#include "engine/scene/Tween.h"
#include "ui/widgets/CustomNumberTextUI.h"

namespace Torv::App::InGame::View {

class MoneyView;

/// One payout on its way to the money counter. `Land` adds the amount and closes the reservation; a reservation that
/// is dropped unlanded (its flight failed, or the task that held it ended) is closed all the same, without money, so
/// the stage end never waits for it.
class [[nodiscard]] CoinReservation {
public:
    CoinReservation() = default;
    explicit CoinReservation(MoneyView& view);
    CoinReservation(CoinReservation&& other) noexcept;
    CoinReservation& operator=(CoinReservation&& other) noexcept;
    ~CoinReservation() { Release(); }

    /// Adds the amount (negative to pay) with the counter's punch. Later calls do nothing.
    void Land(const BigInteger& value);
    bool IsOpen() const { return m_isOpen; }

private:
    void Release();

    Handle<MoneyView> m_view;
    bool m_isOpen = false;
};

/// The run's money as the player has seen it arrive: its own running total, changed only by the amounts that land.
class MoneyView : public Component {
public:
    explicit MoneyView(Label& moneyText);

    /// A continued run starts from the money saved at the start of its stage; a new run keeps 0.
    void Setup();
    /// Announces one payout on its way.
    CoinReservation Reserve();
    /// Adds `value` (negative to pay) and closes one open reservation, if there is one.
    void SetMoney(const BigInteger& value);
    /// Completes, testing once a frame, when every reservation is closed; then the count is exactly 0.
    Task<> StageEndTask();

    /// The total now, and each change.
    Stream<BigInteger> DisplayValue() const { return m_displayValue.AsStream(); }
    const BigInteger& CurrentValue() const { return m_currentValue; }
    int ReservedCount = 0;

    Label& MoneyText() const { return m_moneyText; }

protected:
    void OnAttach() override;

private:
    friend class CoinReservation;

    void CloseReservation();

    Label& m_moneyText;
    CustomNumberTextUI* m_customNumberText = nullptr;
    BigInteger m_currentValue;
    ReactiveProperty<BigInteger> m_displayValue;
    Tween m_punchScaleTweener;
};

} // namespace Torv::App::InGame::View
