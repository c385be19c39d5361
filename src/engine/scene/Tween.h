#pragma once

#include "engine/runtime/Entity.h"
#include "engine/scene/Ease.h"
#include "engine/scene/Node.h"

#include <functional>

namespace Torv {

struct TweenState;

enum class LoopType { Restart, Yoyo };

/// A copyable handle to an animation. The animation runs whether or not a handle is kept, from the next frame on (it
/// reads its start value then), on game time and out-quad unless told otherwise, and is killed with its owner.
/// `co_await` resumes when it completes or is killed. On an empty or ended handle every operation does nothing.
class Tween {
public:
    static constexpr int k_forever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : m_state(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    /// Runs on real time, so also during a pause.
    Tween SetUnscaled(bool isUnscaled = true) const;
    Tween SetDelay(float seconds) const;
    /// Each way of a yoyo counts as one loop.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    /// Rounds positions and sizes to whole units.
    Tween SetSnapping(bool isSnapping = true) const;
    /// Each replaces the callback set before. `OnKill` follows a completion too. Neither runs once the owner is gone.
    Tween OnComplete(std::function<void()> callback) const;
    Tween OnKill(std::function<void()> callback) const;

    bool IsActive() const;
    /// Stops where it stands.
    void Kill() const;
    /// Jumps to the end; an endless tween to the end of its first loop.
    void Complete() const;

    Task<> Wait() const { return WaitFor(m_state); }
    Task<> operator co_await() const { return Wait(); }

protected:
    std::shared_ptr<TweenState> m_state;

private:
    friend class Sequence;

    static Task<> WaitFor(std::shared_ptr<TweenState> state);
};

/// Tweens and callbacks on one time line; linear unless told otherwise. Fill it in the frame in which it is made.
/// Its members follow its clock, and end when it ends.
class Sequence : public Tween {
public:
    explicit Sequence(const Entity& owner);

    /// After everything so far.
    Sequence& Append(const Tween& tween);
    /// Together with the member added last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float time, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
};

/// A component with a colour that can be tweened.
template <class T>
concept Tintable = std::derived_from<T, Entity> && requires(T& target, Color color) {
    { target.GetColor() } -> std::convertible_to<Color>;
    target.SetColor(color);
};

Color Lerp(Color from, Color to, float amount);

namespace Tweens {

/// Calls `show` with the eased progress, from 0 to exactly 1: the way to tween a value of any type.
Tween Custom(const Entity& owner, float seconds, std::function<void(float)> show);
Tween Number(const Entity& owner, float from, float to, float seconds, std::function<void(float)> set);

Tween AnchoredPosition(Node& node, Vec2 to, float seconds);
Tween AnchoredX(Node& node, float to, float seconds);
Tween AnchoredY(Node& node, float to, float seconds);
Tween LocalPosition(Node& node, Vec2 to, float seconds);
Tween WorldPosition(Node& node, Vec2 to, float seconds);
Tween SizeDelta(Node& node, Vec2 to, float seconds);
Tween Scale(Node& node, Vec2 to, float seconds);
Tween Scale(Node& node, float to, float seconds);
Tween Rotation(Node& node, float toDegrees, float seconds);
Tween Opacity(Node& node, float to, float seconds);

/// Hops to an anchored position in `jumps` arcs of that height. Linear unless told otherwise.
Tween Jump(Node& node, Vec2 to, float height, int jumps, float seconds);
Tween JumpWorld(Node& node, Vec2 to, float height, int jumps, float seconds);

/// Swings out by `punch` and back to the start, `vibrato` swings a second (two in all at least), ever weaker.
/// `elasticity` is how far it swings to the other side. The ease shapes each swing.
Tween PunchScale(Node& node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Node& node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
/// Like a punch, but each swing takes a random direction.
Tween Shake(Node& node, Vec2 strength, float seconds, int vibrato = 10);

template <Tintable T>
Tween Tint(T& target, Color to, float seconds) {
    return Custom(target, seconds, [&target, to, from = std::optional<Color>()](float amount) mutable {
        from = from.value_or(target.GetColor());
        target.SetColor(Lerp(*from, to, amount));
    });
}

/// Tweens the alpha of the target's colour alone.
template <Tintable T>
Tween Fade(T& target, float to, float seconds) {
    return Custom(target, seconds, [&target, to, from = std::optional<float>()](float amount) mutable {
        const Color color = target.GetColor();
        from = from.value_or(color.a);
        target.SetColor(color.WithAlpha(std::lerp(*from, to, amount)));
    });
}

} // namespace Tweens
} // namespace Torv
