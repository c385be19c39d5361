/*
 * Turns pointer enter and exit events into hover help. One component switches a target node on and
 * off; the other sends commentary to whichever panel is registered, and does nothing without one.
 */
#include "ui/widgets/MouseOver.h"

#include "core/text/TextTable.h"

namespace Torv::App {

void MouseOverShowObject::OnAttach() {
    GetNode().SetHitArea(true);
    for (const auto type : {PointerEventType::Enter, PointerEventType::Exit}) {
        const auto follow = [this, type] {
            // The target is tested at each event, not once on attaching, because the handle may
            // have become empty since.
            if (m_targetObject)
                m_targetObject->SetActive(type == PointerEventType::Enter);
        };
        GetNode().OnPointer(type).Subscribe(follow).AddTo(Life());
    }
}

void MouseOverCommentaryText::OnAttach() {
    const auto hide = [] {
        if (auto* panel = ICommentaryPanel::Instance())
            panel->HideInfo();
    };
    Node& node = GetNode().SetHitArea(true);
    node.OnPointer(PointerEventType::Enter)
        .Subscribe([this](const PointerEvent& event) { Show(event.position); })
        .AddTo(Life());
    node.OnPointer(PointerEventType::Exit).Subscribe(hide).AddTo(Life());
}

void MouseOverCommentaryText::Show(Vec2 screenPosition) const {
    // An ID without text opens no panel, rather than an empty one.
    if (TextTable::GetCommentaryText(CommentaryID).empty())
        return;
    // Follow receives the lookup function and the ID instead of finished text, so the entry can be
    // looked up again when the locale changes.
    if (auto* panel = ICommentaryPanel::Instance())
        panel->ShowCommentaryPanel(TextTable::Follow(TextTable::GetCommentaryText, CommentaryID), screenPosition);
}

} // namespace Torv::App
