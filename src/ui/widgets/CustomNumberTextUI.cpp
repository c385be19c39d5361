/*
 * Renders a big integer into a label, at once or as a running count. SetValue, each step of a
 * count and a change of the player's option all end in SetCustomText, which formats m_currentValue
 * and can punch the label's scale.
 */
#include "ui/widgets/CustomNumberTextUI.h"

#include "core/common/BigIntegerExtensions.h"
#include "core/save/UserData.h"
#include "ui/animation/TweenExtension.h"

namespace Torv {
namespace {

ReactiveProperty<bool>& ShortFormOption() {
    return App::UserData::Instance()->UseCustomNumberTextRp;
}

// Works from the right so that earlier insertions do not shift later ones: "1234567" becomes
// "1234,567", then "1,234,567". Stopping at firstDigit keeps "-123" from becoming "-,123".
std::string GroupThousands(std::string digits) {
    const int firstDigit = digits.starts_with('-') ? 1 : 0;
    for (auto at = std::ssize(digits) - 3; at > firstDigit; at -= 3)
        digits.insert(at, ",");
    return digits;
}

bool FitsInt(const BigInteger& value) {
    return value == Saturate(value);
}

} // namespace

void CustomNumberTextUI::Start() {
    ShortFormOption().Subscribe([this](bool show) { SetCustomText(show); }).AddTo(Life());
}

void CustomNumberTextUI::SetValue(const BigInteger& value) {
    m_currentValue = value;
    SetCustomText(ShortFormOption().Value());
}

Task<> CustomNumberTextUI::SetCountAnimation(const BigInteger& value, float duration) {
    // Each step is stored as the current value, so Value() gives the number on display during a
    // count, not its target.
    const auto render = [this, show = ShortFormOption().Value()](const BigInteger& shown) {
        m_currentValue = shown;
        SetCustomText(show);
    };
    Tween count;
    if (FitsInt(value)) {
        const double from = Core::ToInt(m_currentValue);
        const double to = Saturate(value);
        // Steps are rounded to whole numbers: from 10 to 20, a progress of 0.25 gives 12.5, shown
        // as 13.
        count = Tweens::Custom(*this, duration,
                               [=](float progress) { render(std::llround(from + (to - from) * progress)); });
    } else {
        count = BigIntegerTweenPlugin{m_currentValue, value}.Play(*this, duration, render);
    }
    return count.SetUnscaled().Wait();
}

void CustomNumberTextUI::SetCustomText(bool showCustomNumber) {
    const std::string number = showCustomNumber ? Core::ToCustomString(m_currentValue, m_showDigit)
                               : m_useComma     ? GroupThousands(m_currentValue.str())
                                                : m_currentValue.str();
    m_numberText.SetText(m_prefix + number + m_suffix);
    if (!m_useAnimation)
        return;
    // A render can come while the last punch is still running. Killing that one and resetting the
    // scale to 1 keeps the distortion from building up.
    m_punchScaleTweener.Kill();
    Node& node = m_numberText.GetNode().SetScale(1);
    m_punchScaleTweener = Tweens::PunchScale(node, {0, 0.3f}, 0.2f, 1, 0).SetEase(Ease::OutSine).SetUnscaled();
}

} // namespace Torv
