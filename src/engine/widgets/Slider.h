#pragma once

#include "engine/widgets/Bar.h"
#include "engine/widgets/Selectable.h"

namespace Torv {

/// A number within a range (0 to 1 at first), set by pressing or dragging. The knob travels over its parent's width.
class Slider : public Selectable {
public:
    Slider(Bar& bar, Node& knob) : m_bar(bar), m_knob(knob) { SetValueWithoutNotify(0); }

    float Value() const { return m_value; }
    /// Kept within the range.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    void SetRange(float min, float max);

    /// Changes made by the player or by `SetValue`.
    Stream<float> OnValueChanged() const { return m_changed; }

protected:
    void OnAttach() override;

private:
    void Follow(const PointerEvent& event);

    Bar& m_bar;
    Node& m_knob;
    float m_min = 0;
    float m_max = 1;
    float m_value = 0;
    Subject<float> m_changed;
};

} // namespace Torv
