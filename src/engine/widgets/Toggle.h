#pragma once

#include "engine/widgets/Selectable.h"

namespace Torv {

/// A switch that a click flips.
class Toggle : public Selectable {
public:
    /// The `mark`, if any, is shown while the toggle is on.
    explicit Toggle(Node* mark = nullptr) : m_mark(mark) { SetIsOnWithoutNotify(false); }

    bool IsOn() const { return m_isOn; }

    void SetIsOn(bool isOn) {
        if (isOn == m_isOn)
            return;
        SetIsOnWithoutNotify(isOn);
        m_changed.OnNext(isOn);
    }

    void SetIsOnWithoutNotify(bool isOn) {
        m_isOn = isOn;
        if (m_mark)
            m_mark->SetActive(isOn);
    }

    /// Changes made by the player or by `SetIsOn`.
    Stream<bool> OnValueChanged() const { return m_changed; }

protected:
    void OnActivate() override { SetIsOn(!m_isOn); }

private:
    Handle<Node> m_mark;
    bool m_isOn = false;
    Subject<bool> m_changed;
};

} // namespace Torv
