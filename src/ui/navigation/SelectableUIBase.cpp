/*
 * Keeps two sets of neighbour links in step, one between navigation elements and one between their
 * controls, and announces selections. Awake ties the pointer's entering and leaving to Selected
 * and Deselected, then writes the links into the controls.
 */
#include "ui/navigation/SelectableUIBase.h"

namespace Torv::Core {

// The member pointer picks the direction, so the four setters share this code. The element's own
// link is stored even while it has no control; the neighbour gets no link back.
void SelectableUIBase::Link(Handle<SelectableUIBase>& field, Handle<Selectable> Selectable::Navigation::* target,
                            SelectableUIBase* neighbour) {
    field = neighbour;
    if (auto* control = GetSelectable())
        control->navigation.*target = neighbour ? neighbour->GetSelectable() : nullptr;
}

void SelectableUIBase::SetUp(SelectableUIBase* up) {
    Link(m_upUI, &Selectable::Navigation::up, up);
}
void SelectableUIBase::SetDown(SelectableUIBase* down) {
    Link(m_downUI, &Selectable::Navigation::down, down);
}
void SelectableUIBase::SetLeft(SelectableUIBase* left) {
    Link(m_leftUI, &Selectable::Navigation::left, left);
}
void SelectableUIBase::SetRight(SelectableUIBase* right) {
    Link(m_rightUI, &Selectable::Navigation::right, right);
}

void SelectableUIBase::ClearLink() {
    SetUp(nullptr);
    SetDown(nullptr);
    SetLeft(nullptr);
    SetRight(nullptr);
}

// Setting each link to its own value is not idle: it copies links made before the control existed
// into the control's navigation.
void SelectableUIBase::SetupNavigation() {
    SetUp(Up());
    SetDown(Down());
    SetLeft(Left());
    SetRight(Right());
}

void SelectableUIBase::Selected() {
    if (auto* control = GetSelectable())
        control->Select();
    // Sent even when there is no control, so listeners can still follow the selection.
    m_selectedSubject.OnNext(this);
}

void SelectableUIBase::Awake() {
    // Both subscriptions capture this element, so they are tied to its lifetime.
    GetNode().OnPointer(PointerEventType::Enter).Subscribe([this] { Selected(); }).AddTo(Life());
    GetNode().OnPointer(PointerEventType::Exit).Subscribe([this] { Deselected(); }).AddTo(Life());
    SetupNavigation();
}

Stream<SelectableUIBase*> SelectableUIBase::AsSubmits(const Stream<>& events) {
    // The control is asked at each event, not when the stream is built, and has to exist by then.
    return events.Where([this] { return GetSelectable()->IsInteractable(); }).Select([this] {
        Log::Info("{}", GetNode().Name());
        return this;
    });
}

} // namespace Torv::Core
