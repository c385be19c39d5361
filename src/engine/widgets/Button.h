#pragma once

#include "engine/widgets/Selectable.h"

namespace Torv {

class Button : public Selectable {
public:
    /// A left click or a submit, while the button is interactable and shown.
    Stream<> OnClick() const { return m_click; }
    /// Publishes a click, whatever the button's state.
    void Invoke() { m_click.OnNext(); }

protected:
    void OnActivate() override { Invoke(); }

private:
    Subject<> m_click;
};

} // namespace Torv
