#pragma once

#include "engine/widgets/Selectable.h"

namespace Torv::Core {

/// An element of pad and keyboard navigation, with four explicit neighbours. The pointer's entering selects it.
class SelectableUIBase : public Component {
public:
    SelectableUIBase* Up() const { return m_upUI.Get(); }
    SelectableUIBase* Down() const { return m_downUI.Get(); }
    SelectableUIBase* Left() const { return m_leftUI.Get(); }
    SelectableUIBase* Right() const { return m_rightUI.Get(); }

    /// Each also links this element's control to the neighbour's.
    void SetUp(SelectableUIBase* up);
    void SetDown(SelectableUIBase* down);
    void SetLeft(SelectableUIBase* left);
    void SetRight(SelectableUIBase* right);
    void ClearLink();
    void SetupNavigation();

    /// The control that the selection rests on; may be null.
    virtual Selectable* GetSelectable() const = 0;
    virtual Stream<SelectableUIBase*> OnSubmit() = 0;
    Stream<SelectableUIBase*> OnSelected() const { return m_selectedSubject; }

    virtual void Selected();
    virtual void Deselected() {}
    virtual void Submit() {}

protected:
    void Awake() override;

    /// Passes the events on, as this element, while the control is interactable.
    Stream<SelectableUIBase*> AsSubmits(const Stream<>& events);

private:
    void Link(Handle<SelectableUIBase>& field, Handle<Selectable> Selectable::Navigation::* target,
              SelectableUIBase* neighbour);

    Handle<SelectableUIBase> m_upUI, m_downUI, m_leftUI, m_rightUI;
    Subject<SelectableUIBase*> m_selectedSubject;
};

} // namespace Torv::Core
