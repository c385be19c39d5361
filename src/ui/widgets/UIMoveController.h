#pragma once

#include "engine/scene/Tween.h"

namespace Torv {

/// Slides its node by a fixed offset and back. Home is where the node stands when first moved or in its first frame.
class UIMoveController : public Component {
public:
    UIMoveController(Vec2 moveValue, float exitTime, bool ignoreTimescale = true)
        : m_moveValue(moveValue), m_exitTime(exitTime), m_ignoreTimescale(ignoreTimescale) {}

    /// Always starts from home.
    void MoveUI() {
        ResetUI();
        SlideTo(BasePosition() + m_moveValue);
    }

    void ComeBackUI() { SlideTo(BasePosition()); }

    void ResetUI() {
        m_tweener.Kill();
        GetNode().SetAnchoredPosition(BasePosition());
    }

protected:
    void Start() override { BasePosition(); }

private:
    Vec2 BasePosition() {
        m_basePosition = m_basePosition.value_or(GetNode().AnchoredPosition());
        return *m_basePosition;
    }

    void SlideTo(Vec2 target) {
        m_tweener.Kill();
        m_tweener = Tweens::AnchoredPosition(GetNode(), target, m_exitTime)
                        .SetEase(Ease::OutCubic)
                        .SetUnscaled(m_ignoreTimescale);
    }

    Vec2 m_moveValue;
    float m_exitTime;
    bool m_ignoreTimescale;
    Tween m_tweener;
    std::optional<Vec2> m_basePosition;
};

} // namespace Torv
