#pragma once

#include "engine/widgets/Layout.h"

namespace Torv {

/// A window on a larger content node, moved along one axis by dragging (with a glide), by the wheel or by a bar.
/// The content is as broad as the viewport; its length is the builder's, or its layout's, to set.
class ScrollView : public Component {
public:
    explicit ScrollView(Axis axis = Axis::Vertical) : m_axis(static_cast<int>(axis)) {}

    Node& Viewport() const { return *m_viewport; }
    Node& Content() const { return *m_content; }

    /// `thumb` is a child of `track`, which is hidden while the whole content fits.
    void SetScrollbar(Node& track, Node& thumb);

    /// How far the content has moved from its top, or left, end.
    float Offset() const;
    float MaxOffset() const;
    /// Kept within the content, measured anew. Stops a glide.
    void SetOffset(float offset);
    void ScrollToStart() { SetOffset(0); }
    /// Moves just far enough to show a node of the content.
    void ScrollTo(const Node& node);

protected:
    void OnAttach() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    /// The part of a y-up vector that points toward the content's end.
    float Forward(Vec2 vector) const { return m_axis == 0 ? vector.x : -vector.y; }
    void ArrangeContent();
    void Move(float offset);
    void DragContent(const PointerEvent& event);
    void DragThumb(const PointerEvent& event);
    void Glide();
    void UpdateScrollbar();

    int m_axis;
    Node* m_viewport = nullptr;
    Node* m_content = nullptr;
    Node* m_track = nullptr;
    Node* m_thumb = nullptr;
    bool m_isDragging = false;
    float m_draggedThisFrame = 0;
    float m_velocity = 0;
};

} // namespace Torv
