#pragma once

#include "engine/runtime/Numeric.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Label.h"

namespace Torv {

/// Shows a big integer between a prefix and a suffix, in full or in the short form, as the player's option says.
class CustomNumberTextUI : public Component {
public:
    int m_showDigit = 2;
    /// Punches the label's scale at every render.
    bool m_useAnimation = false;
    /// Groups the full form by thousands.
    bool m_useComma = true;

    explicit CustomNumberTextUI(Label& numberText) : m_numberText(numberText) {}

    Label& numberText() const { return m_numberText; }
    const BigInteger& Value() const { return m_currentValue; }

    void SetValue(const BigInteger& value);
    /// Counts from the shown value on unscaled time. The count is the widget's: it runs whether or not it is awaited.
    Task<> SetCountAnimation(const BigInteger& value, float duration);

    /// Both show at the next render.
    void SetPrefix(std::string prefix) { m_prefix = std::move(prefix); }
    void SetSuffix(std::string suffix) { m_suffix = std::move(suffix); }

protected:
    void Start() override;

private:
    void SetCustomText(bool showCustomNumber);

    Label& m_numberText;
    Tween m_punchScaleTweener;
    BigInteger m_currentValue;
    std::string m_prefix;
    std::string m_suffix;
};

} // namespace Torv
