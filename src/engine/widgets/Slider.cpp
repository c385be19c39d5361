/*
 * Keeps a clamped value and mirrors it as a 0 to 1 share in the bar's fill and the knob's anchor.
 */
#include "engine/widgets/Slider.h"

#include <cmath>

namespace Torv {

void Slider::SetValue(float value) {
    const float before = m_value;
    SetValueWithoutNotify(value);
    if (m_value != before)
        m_changed.OnNext(float{m_value});
}

void Slider::SetValueWithoutNotify(float value) {
    // The comparison is false for NaN, which therefore ends up as the minimum.
    m_value = value > m_min ? std::min(value, m_max) : m_min;
    m_bar.SetValue(m_max > m_min ? (m_value - m_min) / (m_max - m_min) : 0);
    m_knob.SetAnchor({m_bar.Value(), 0.5f});
}

void Slider::SetRange(float min, float max) {
    m_min = min;
    m_max = std::max(min, max);
    SetValue(m_value);
}

void Slider::OnAttach() {
    Selectable::OnAttach();
    for (const auto type : {PointerEventType::Down, PointerEventType::BeginDrag, PointerEventType::Drag})
        Listen(type, [this](const PointerEvent& event) { Follow(event); });
}

void Slider::Follow(const PointerEvent& event) {
    const Node& travel = *m_knob.Parent();
    const Rect rect = travel.LocalRect();
    // The share is not clamped here: a pointer beyond the knob's parent gives a value outside the
    // range, which SetValue brings back to the nearest end.
    if (IsUsable() && event.button == PointerButton::Left && rect.width > 0)
        SetValue(std::lerp(m_min, m_max, (travel.ScreenToLocal(event.position).x - rect.x) / rect.width));
}

} // namespace Torv
