/*
 * Turns pointer movement over a label into requests to the hover panel. A move is resolved to a
 * link index and acts only when that index changes; leaving the links or the label hides the
 * panel.
 */
#include "ingame/cards/TextHyperLinkInfo.h"

#include "core/text/TextTable.h"

#include "ingame/cards/MouseOverInfo.h"

namespace Torv::App::InGame::View {

void TextHyperLinkInfo::OnAttach() {
    Node& node = GetNode();
    node.OnPointer(PointerEventType::Move)
        .Subscribe([this](const PointerEvent& event) { OnPointerMove(event); })
        .AddTo(Life());
    node.OnPointer(PointerEventType::Exit)
        .Subscribe([this](const PointerEvent& event) { OnPointerExit(event); })
        .AddTo(Life());
}

void TextHyperLinkInfo::OnDestroy() {
    // A label that goes away with its link showing must close the panel, as no exit event may
    // follow. One with nothing shown leaves the panel to other labels.
    if (m_currentIndex >= 0)
        Hide();
}

namespace {

/// The hover panel's own texts neither open nor close it.
bool IsInHoverPanel(const Node& node) {
    const auto* info = MouseOverInfo::Instance();
    return info && node.IsWithin(info->GetNode());
}

} // namespace

void TextHyperLinkInfo::OnPointerMove(const PointerEvent& event) {
    if (IsInHoverPanel(GetNode()))
        return;
    const int index = m_text.LinkIndexAt(event.position);
    // Moving along one link does not restart its request, and moving over plain text hides nothing
    // again.
    if (index == m_currentIndex)
        return;
    if (index < 0) {
        Hide();
        return;
    }
    m_currentIndex = index;
    const std::string& id = m_text.LinkId(index);
    if (auto* info = MouseOverInfo::Instance()) {
        // An ID without commentary text is taken as a facility's ID.
        if (TextTable::GetCommentaryText(id).empty())
            Life().Spawn(info->ShowFacilityInfoTask(id, event.position));
        else
            info->ShowCommentaryPanel(TextTable::Follow(TextTable::GetCommentaryText, id), event.position);
    }
}

void TextHyperLinkInfo::OnPointerExit(const PointerEvent&) {
    if (!IsInHoverPanel(GetNode()))
        Hide();
}

void TextHyperLinkInfo::Hide() {
    if (auto* info = MouseOverInfo::Instance())
        info->HideInfo();
    m_currentIndex = -1;
}

TextHyperLinkInfo& AddLinkHover(Label& label) {
    Node& node = label.GetNode();
    node.SetHitArea(true);
    // A second call returns the existing component, so the pointer events are not subscribed
    // twice.
    if (auto* found = node.Get<TextHyperLinkInfo>())
        return *found;
    return node.Add<TextHyperLinkInfo>(label);
}

} // namespace Torv::App::InGame::View
