#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace Torv {

/// A choice of one entry. A click opens the list over everything else; a click anywhere outside it closes it.
class Dropdown : public Selectable {
public:
    static constexpr int k_listSortOrder = 30000;

    /// Adds one entry's button to the list.
    using EntryBuilder = std::function<Button&(Node& list, const LiveText& text, bool isChosen)>;

    /// `list` is a child that lays its entries out and takes their height.
    Dropdown(Label& caption, Node& list, EntryBuilder buildEntry)
        : m_caption(caption), m_list(list), m_buildEntry(std::move(buildEntry)) {}

    const std::vector<LiveText>& Options() const { return m_options; }
    /// Keeps the index as far as the new entries reach, and publishes nothing.
    void SetOptions(std::vector<LiveText> options);

    int Value() const { return m_value; }
    /// Kept within the entries.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    /// Changes made by the player or by `SetValue`.
    Stream<int> OnValueChanged() const { return m_changed; }

    bool IsOpen() const { return m_list.IsActive(); }
    void Open();
    void Close();

protected:
    void OnAttach() override;
    void OnDisable() override;
    void OnActivate() override { Open(); }

private:
    Label& m_caption;
    Node& m_list;
    Node* m_outside = nullptr;
    EntryBuilder m_buildEntry;
    std::vector<LiveText> m_options;
    int m_value = 0;
    Subject<int> m_changed;
};

} // namespace Torv
