/*
 * Scrolls by moving a content node inside a clipping viewport; the offset is not stored but read
 * back from the content's position. Drags, the wheel and the bar change it through Move or
 * SetOffset, and LateUpdate then lays out the content, carries the glide on and fits the thumb to
 * the result. Move alone writes the position, clamped between 0 and MaxOffset. OnAttach must have
 * built the nodes before an offset is read or set.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/runtime/Runtime.h"

#include <cmath>

namespace Torv {
namespace {

constexpr float k_wheelStep = 110;
constexpr float k_shortestThumb = 56;
/// The share of a glide's speed that is left after a second, and the speed at which it stops.
constexpr float k_glideDecay = 0.03f;
constexpr float k_slowestGlide = 20;

} // namespace

void ScrollView::OnAttach() {
    using enum PointerEventType;
    Node& node = GetNode().SetHitArea(true);
    m_viewport = &node.AddChild("Viewport").Stretch().SetClipsChildren(true);
    m_content = &m_viewport->AddChild("Content").SetPivot({0, 1});
    // The content stretches across the axis and is pinned to the left end or the top, so offset 0
    // is anchored position zero.
    m_content->SetAnchors(m_axis == 0 ? Vec2{0, 0} : Vec2{0, 1}, m_axis == 0 ? Vec2{0, 1} : Vec2{1, 1});

    node.OnPointer(BeginDrag).Subscribe([this] { m_isDragging = true; }).AddTo(Life());
    node.OnPointer(EndDrag).Subscribe([this] { m_isDragging = false; }).AddTo(Life());
    node.OnPointer(Drag).Subscribe([this](const PointerEvent& event) { DragContent(event); }).AddTo(Life());
    const auto turnWheel = [this](const PointerEvent& event) {
        SetOffset(Offset() + (event.scroll.x - event.scroll.y) * k_wheelStep);
    };
    node.OnPointer(Scroll).Subscribe(turnWheel).AddTo(Life());
}

void ScrollView::OnDisable() {
    m_isDragging = false;
    m_velocity = 0;
}

void ScrollView::SetScrollbar(Node& track, Node& thumb) {
    using enum PointerEventType;
    m_track = &track.SetHitArea(true);
    m_thumb = &thumb;
    for (const PointerEventType type : {Down, BeginDrag, Drag})
        track.OnPointer(type).Subscribe([this](const PointerEvent& event) { DragThumb(event); }).AddTo(Life());
}

float ScrollView::Offset() const {
    return -Forward(m_content->AnchoredPosition());
}

float ScrollView::MaxOffset() const {
    return std::max(0.0f, m_content->Size()[m_axis] - m_viewport->Size()[m_axis]);
}

void ScrollView::SetOffset(float offset) {
    // A list built in this frame has not been measured yet.
    ArrangeContent();
    m_velocity = 0;
    Move(offset);
}

void ScrollView::ArrangeContent() {
    if (auto* layout = m_content->Get<ILayoutController>())
        layout->Arrange();
}

void ScrollView::Move(float offset) {
    offset = std::clamp(offset, 0.0f, MaxOffset());
    m_content->SetAnchoredPosition(m_axis == 0 ? Vec2{-offset, 0} : Vec2{0, offset});
}

void ScrollView::ScrollTo(const Node& node) {
    RebuildLayout(*m_content);
    const Rect rect = node.WorldRect();
    const float a = Forward(m_content->WorldToLocal(rect.Min()));
    const float b = Forward(m_content->WorldToLocal(rect.Max()));
    // The node's start caps the result, so a node longer than the viewport shows its beginning.
    // With a viewport of 400, offset 0 and a node from 500 to 600, the max gives 200, which brings
    // the node's end to the viewport's end.
    SetOffset(std::min(std::min(a, b), std::max(Offset(), std::max(a, b) - m_viewport->Size()[m_axis])));
}

void ScrollView::DragContent(const PointerEvent& event) {
    const float way =
        Forward(m_viewport->ScreenToLocal(event.position - event.delta) - m_viewport->ScreenToLocal(event.position));
    m_draggedThisFrame += way;
    // SetOffset would zero the velocity that Glide builds up from the drag.
    Move(Offset() + way);
}

void ScrollView::DragThumb(const PointerEvent& event) {
    const float travel = m_track->Size()[m_axis] - m_thumb->Size()[m_axis];
    // The thumb's middle goes to the pointer: with 400 of travel, a press 100 past the track's
    // middle gives 0.5 + 0.25, three quarters of MaxOffset.
    const float fromMiddle = Forward(m_track->ScreenToLocal(event.position) - m_track->LocalRect().Center());
    if (travel > 0)
        SetOffset((0.5f + fromMiddle / travel) * MaxOffset());
}

void ScrollView::LateUpdate() {
    // The content's own layout would only run after this, too late for the limits.
    ArrangeContent();
    Glide();
    UpdateScrollbar();
}

void ScrollView::Glide() {
    const float seconds = Time::UnscaledDeltaTime();
    const float dragged = std::exchange(m_draggedThisFrame, 0);
    // While dragging, the velocity closes a quarter of the gap to the drag's speed per frame at 60
    // frames a second, so holding still before the release takes the glide away. Once released,
    // 1000 units a second fall to 30 after one second.
    if (m_isDragging && seconds > 0)
        m_velocity = std::lerp(m_velocity, dragged / seconds, std::min(1.0f, seconds * 15));
    else
        m_velocity = std::abs(m_velocity) < k_slowestGlide ? 0 : m_velocity * std::pow(k_glideDecay, seconds);
    // Runs even when nothing moves, which pulls the offset back inside the limits after the
    // content has shrunk.
    Move(Offset() + (m_isDragging ? 0 : m_velocity * seconds));
}

void ScrollView::UpdateScrollbar() {
    if (!m_track)
        return;
    const float range = MaxOffset();
    m_track->SetActive(range > 0);
    if (range <= 0)
        return;
    const float shown = m_viewport->Size()[m_axis] / m_content->Size()[m_axis];
    const float length = std::min(1.0f, std::max(shown, k_shortestThumb / std::max(1.0f, m_track->Size()[m_axis])));
    // Start runs from 0 to 1 - length. A viewport of 400 on content of 1600 gives length 0.25;
    // offset 600 of 1200 gives start 0.375. The vertical bar counts it down from the top, as
    // anchors are y-up.
    const float start = (1 - length) * Offset() / range;
    if (m_axis == 0)
        m_thumb->SetAnchors({start, 0}, {start + length, 1});
    else
        m_thumb->SetAnchors({0, 1 - start - length}, {1, 1 - start});
}

} // namespace Torv
