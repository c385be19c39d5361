/*
 * Keeps a chosen index with its caption and shows the entries in a list rebuilt on each opening.
 * While the list is open, a full-screen blocker sorted just beneath it takes outside clicks and
 * closes it. An entry's click goes through SetValue, so it notifies just as a call from code does.
 */
#include "engine/widgets/Dropdown.h"

#include "engine/widgets/Blocker.h"

namespace Torv {

void Dropdown::OnAttach() {
    Selectable::OnAttach();
    m_outside = &GetNode().AddChild("Outside").SetSortOrder(k_listSortOrder - 1);
    m_outside->Add<Blocker>();
    m_outside->OnPointer(PointerEventType::Click).Subscribe([this] { Close(); }).AddTo(Life());
    m_list.SetSortOrder(k_listSortOrder).SetHitArea(true);
    Blocker::StopEvents(m_list);
    Close();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}

void Dropdown::SetOptions(std::vector<LiveText> options) {
    Close();
    m_options = std::move(options);
    SetValueWithoutNotify(m_value);
}

void Dropdown::SetValue(int index) {
    const int before = m_value;
    SetValueWithoutNotify(index);
    if (m_value != before)
        m_changed.OnNext(int{m_value});
}

void Dropdown::SetValueWithoutNotify(int index) {
    // With no options the upper bound is -1, which the outer max lifts to 0, so the caption must
    // test for emptiness before indexing.
    m_value = std::max(0, std::min(index, static_cast<int>(m_options.size()) - 1));
    m_caption.SetText(m_options.empty() ? LiveText() : m_options[m_value]);
}

void Dropdown::Open() {
    if (IsOpen() || m_options.empty())
        return;
    m_list.DestroyChildren();
    for (int i = 0; i < std::ssize(m_options); ++i) {
        Button& entry = m_buildEntry(m_list, m_options[i], i == m_value);
        const auto choose = [this, i] {
            // Closed first, so subscribers to the change already find the list shut.
            Close();
            SetValue(i);
        };
        entry.OnClick().Subscribe(choose).AddTo(entry.Life());
    }
    m_outside->SetActive(true);
    m_list.SetActive(true).SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 1}).SetAnchoredPosition({0, 0});
    // The entries are new, so the edge test below needs their layout settled now.
    RebuildLayout(m_list);
    const bool leavesCanvas = WorldToScreen(m_list.WorldRect().Min()).y < 0;
    if (leavesCanvas)
        m_list.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 0});
}

void Dropdown::Close() {
    m_list.SetActive(false);
    m_outside->SetActive(false);
}

} // namespace Torv
