/*
 * Defines interfaces for animations that can be started or awaited, and a slide that implements
 * both. PlayAnimation spawns the awaitable version, and Start calls it when autoStart is set, so
 * each route passes the same check for a running slide. The end of a slide is announced to the
 * observers as well as to the awaiting caller.
 */
#pragma once

#include "engine/scene/Tween.h"

namespace Torv {

namespace Core {

class IAnimatable {
public:
    virtual ~IAnimatable() = default;
    virtual void PlayAnimation() = 0;
};

// An animation that can be awaited as a step of a longer sequence. The slide below uses the result
// to tell whether it played.
class ISequencedAnimatable : public IAnimatable {
public:
    virtual Task<bool> PlaySequencizedAnimationAsync() = 0;
};

} // namespace Core

/// One slide, on unscaled time: in from an offset to where the node stands, or out to the offset.
class SlideUIAnimation : public Component, public Core::ISequencedAnimatable {
public:
    enum class SlideType { ToOrigin, ToOffset };

    Ease ease = Ease::OutCubic;

    SlideUIAnimation(Vec2 offset, float duration, SlideType slideType = SlideType::ToOrigin, bool autoStart = false)
        : m_offset(offset), m_duration(duration), m_slideType(slideType), m_autoStart(autoStart) {}

    void PlayAnimation() override { Life().Spawn(PlaySequencizedAnimationAsync()); }

    /// False, at once, while a slide is running.
    Task<bool> PlaySequencizedAnimationAsync() override {
        // Starting again in mid-slide would take the node's passing position as its place and
        // apply the offset to that.
        if (m_tweener.IsActive())
            co_return false;
        // With the node at (100, 0) and an offset of (50, 0), ToOrigin jumps to (150, 0) and
        // slides back to (100, 0), while ToOffset slides from (100, 0) to (150, 0). The position
        // is read anew for each run, so a second ToOffset goes on to (200, 0).
        Vec2 target = GetNode().AnchoredPosition();
        if (m_slideType == SlideType::ToOffset)
            target += m_offset;
        else
            GetNode().SetAnchoredPosition(target + m_offset);
        m_tweener = Tweens::AnchoredPosition(GetNode(), target, m_duration).SetEase(ease).SetUnscaled();
        co_await m_tweener.OnComplete([this] { m_onCompleteSubject.OnNext(); });
        co_return true;
    }

    Stream<> onCompleteAsObservable() const { return m_onCompleteSubject; }

protected:
    void Start() override {
        if (m_autoStart)
            PlayAnimation();
    }

private:
    Vec2 m_offset;
    float m_duration;
    SlideType m_slideType;
    bool m_autoStart;
    Tween m_tweener;
    Subject<> m_onCompleteSubject;
};

} // namespace Torv
