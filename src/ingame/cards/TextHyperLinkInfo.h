#pragma once

#include "engine/widgets/Label.h"

namespace Torv::App::InGame::View {

/// Shows, while the pointer rests on a link of its label, the commentary of the link's ID, or else the facility of
/// that ID, in the hover panel. Put it on every label that shows converted markup: `AddLinkHover`. Labels within
/// the hover panel itself open nothing.
class TextHyperLinkInfo : public Component {
public:
    explicit TextHyperLinkInfo(Label& text) : m_text(text) {}

    /// Hides the hover panel and forgets the shown link.
    void Hide();
    /// The index, among the label's links, of the one shown; -1 for none.
    int CurrentIndex() const { return m_currentIndex; }

    void OnPointerMove(const PointerEvent& event);
    void OnPointerExit(const PointerEvent& event);

protected:
    void OnAttach() override;
    void OnDestroy() override;

private:
    Label& m_text;
    int m_currentIndex = -1;
};

/// Makes the label catch the pointer and show its links' information.
TextHyperLinkInfo& AddLinkHover(Label& label);

} // namespace Torv::App::InGame::View
