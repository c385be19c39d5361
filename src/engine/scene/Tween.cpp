/*
 * Makes animations as shared `TweenState` objects, each with a `show` function that turns progress
 * into a value on its target. The functions in `Tweens` build such a `show`, mostly through a few
 * templates, and hand it to `Start`, which registers the state with the scene manager's
 * `TweenPlayer`. Handles change that shared state, and the player drives it from the next frame
 * on. A sequence is a tween too: its `show` is a playhead that seeks the member tweens, which the
 * player then leaves alone. A scene manager must exist before a tween is made.
 */
#include "engine/scene/Tween.h"

#include "engine/runtime/Numeric.h"
#include "engine/runtime/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TweenState.h"

#include <numbers>

namespace Torv {
namespace {

using Show = std::function<void(TweenState&, float)>;

std::shared_ptr<TweenState> Start(CancellationToken owner, float seconds, Show show) {
    auto state = std::make_shared<TweenState>();
    state->owner = std::move(owner);
    state->duration = std::max(seconds, 0.0f);
    state->show = std::move(show);
    // The player skips a tween during this frame, which leaves the caller time to set its ease,
    // delay and loops or to put it in a sequence.
    state->startFrame = Time::FrameCount();
    SceneManager::Instance().Tweens().Add(state);
    return state;
}

/// Moves the steps that lie between the time last shown and the new one.
class SequencePlayhead {
public:
    void operator()(TweenState& sequence, float progress) {
        const float time = Evaluate(sequence.ease, progress) * sequence.duration;
        const float last = std::exchange(m_time, time);
        // A copy, since a step's callback may add steps to this sequence while the loop runs.
        const auto steps = sequence.steps;
        if (time >= last) {
            for (const auto& [start, tween] : steps) {
                const float end = start + tween->TotalDuration();
                // A step is due when it touches the stretch after `last` up to `time`. Going from
                // 0.4 to 0.6, a callback at 0.5 is due, as 0.5 <= 0.6 and 0.5 > 0.4; in the next
                // call `last` is 0.6, so it is not due again. The sequence is checked at each step
                // because the one before may have ended it or its owner.
                if (!sequence.isEnded && !sequence.owner.IsCancelled() && start <= time && end > last)
                    tween->Seek(time >= end ? tween->TotalDuration() : time - start);
            }
            return;
        }
        // Going back, later steps are rewound first, so that where two steps drive the same value,
        // the earlier one has the last word.
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
            const auto& [start, tween] = *step;
            // Steps without duration are passed over, so callbacks stay silent on the way back of
            // a yoyo. The others are never sought to a time before their delay has passed.
            if (tween->duration > 0 && start <= last && start + tween->TotalDuration() > time)
                tween->Seek(std::max(time - start, tween->delay));
        }
        // A restart plays the steps at time zero again.
        if (sequence.loopType == LoopType::Restart) {
            // Makes the repeated call take the forward branch and reach the steps that end at
            // zero.
            m_time = -1;
            (*this)(sequence, progress);
        }
    }

private:
    // Below zero at first, because a callback at time 0 also ends at 0 and must count as later
    // than the time last shown.
    float m_time = -1;
};

struct Property {
    Vec2 (Node::*get)() const;
    Node& (Node::*set)(Vec2);
};

constexpr Property k_anchoredPosition{&Node::AnchoredPosition, &Node::SetAnchoredPosition};
constexpr Property k_localPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Property k_worldPosition{&Node::WorldPosition, &Node::SetWorldPosition};
constexpr Property k_sizeDelta{&Node::SizeDelta, &Node::SetSizeDelta};
constexpr Property k_scale{&Node::Scale, &Node::SetScale};

Vec2 Mix(Vec2 from, Vec2 to, float amount) {
    return {std::lerp(from.x, to.x, amount), std::lerp(from.y, to.y, amount)};
}

/// `path` gives the value from the start value, the ease and the progress.
template <class Path>
Tween Follow(Node& node, Property property, float seconds, Path path) {
    // The start value is read at the first showing and then kept, so a delayed tween starts from
    // where the node is by then, and loops repeat from the same value. The node is held by
    // reference, hence the token of its life as owner.
    auto show = [&node, property, path, from = std::optional<Vec2>()](TweenState& state, float progress) mutable {
        if (!from)
            from = (node.*property.get)();
        const Vec2 value = path(*from, state.ease, progress);
        (node.*property.set)(state.isSnapping ? Vec2{std::round(value.x), std::round(value.y)} : value);
    };
    return Tween(Start(node.Life().Token(), seconds, show));
}

Tween Straight(Node& node, Property property, Vec2 to, float seconds) {
    return Follow(node, property, seconds,
                  [to](Vec2 from, Ease ease, float progress) { return Mix(from, to, Evaluate(ease, progress)); });
}

Tween Hop(Node& node, Property property, Vec2 to, float height, int jumps, float seconds) {
    const auto path = [=](Vec2 from, Ease ease, float progress) {
        const float amount = Evaluate(ease, progress);
        // Each jump runs its phase from 0 to 1, and 4 * phase * (1 - phase) peaks at 1 halfway.
        // With 2 jumps of height 50, an amount of 0.25 gives phase 0.5 and a lift of 50. An amount
        // of 1 gives phase 0, so the node lands exactly on `to`.
        const float phase = std::fmod(amount * static_cast<float>(std::max(jumps, 1)), 1.0f);
        return Mix(from, to, amount) + Vec2{0, 4 * height * phase * (1 - phase)};
    };
    return Follow(node, property, seconds, path).SetEase(Ease::Linear);
}

/// Visits the fading offsets that `reach` gives for each swing, and comes back to the start value.
template <class Reach>
Tween Swing(Node& node, Property property, float seconds, int vibrato, Reach reach) {
    // 10 swings a second for 0.5 seconds make 5 swings, whose targets are weighted 1, 0.8, 0.6,
    // 0.4 and finally 0.
    const int swings = std::clamp(FloorToInt(static_cast<float>(vibrato) * seconds), 2, 1000);
    // Holds one offset more than there are swings, so `swing + 1` below stays in range. The
    // offsets are fixed when the tween is made, and every loop repeats them.
    std::vector<Vec2> offsets{Vec2{0, 0}};
    for (int swing = 0; swing < swings - 1; ++swing)
        offsets.push_back(reach(swing) * (1 - static_cast<float>(swing) / static_cast<float>(swings)));
    offsets.emplace_back(0, 0);
    return Follow(node, property, seconds, [offsets, swings](Vec2 from, Ease ease, float progress) {
        const float position = progress * static_cast<float>(swings);
        // At progress 1 the position equals `swings`; the clamp keeps the last swing, which then
        // ends on the zero offset.
        const int swing = std::clamp(FloorToInt(position), 0, swings - 1);
        return from + Mix(offsets[swing], offsets[swing + 1], Evaluate(ease, position - static_cast<float>(swing)));
    });
}

Tween Punch(Node& node, Property property, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return Swing(node, property, seconds, vibrato,
                 [=](int swing) { return swing % 2 == 0 ? punch : -punch * elasticity; });
}

// `std::invoke` lets `get` and `set` be lambdas or pointers to members of `Node`.
template <class Get, class Set>
Tween Scalar(Node& node, float to, float seconds, Get get, Set set) {
    auto show = [&node, to, get, set, from = std::optional<float>()](TweenState& state, float progress) mutable {
        if (!from)
            from = std::invoke(get, node);
        const float value = std::lerp(*from, to, Evaluate(state.ease, progress));
        std::invoke(set, node, state.isSnapping ? std::round(value) : value);
    };
    return Tween(Start(node.Life().Token(), seconds, show));
}

Tween AlongAxis(Node& node, int axis, float to, float seconds) {
    return Scalar(
        node, to, seconds, [axis](Node& target) { return target.AnchoredPosition()[axis]; },
        [axis](Node& target, float value) {
            // Reads the position afresh and replaces one coordinate, so tweens of x and y can run
            // on the same node together.
            Vec2 position = target.AnchoredPosition();
            position[axis] = value;
            target.SetAnchoredPosition(position);
        });
}

} // namespace

// Like the setters below, this writes to the state that all copies of the handle share. It returns
// a plain `Tween` even for a `Sequence`, so members have to be added before such a call in a
// chain.
Tween Tween::SetEase(Ease ease) const {
    if (IsActive())
        m_state->ease = ease;
    return *this;
}

Tween Tween::SetUnscaled(bool isUnscaled) const {
    if (IsActive())
        m_state->isUnscaled = isUnscaled;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (IsActive())
        m_state->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    if (IsActive()) {
        m_state->loops = loops;
        m_state->loopType = type;
    }
    return *this;
}

Tween Tween::SetSnapping(bool isSnapping) const {
    if (IsActive())
        m_state->isSnapping = isSnapping;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (IsActive())
        m_state->onComplete = std::move(callback);
    return *this;
}

Tween Tween::OnKill(std::function<void()> callback) const {
    if (IsActive())
        m_state->onKill = std::move(callback);
    return *this;
}

// A cancelled owner makes the handle inactive at once, even before the player has swept the tween
// out.
bool Tween::IsActive() const {
    return m_state && !m_state->isEnded && !m_state->owner.IsCancelled();
}

// Callbacks and waiters often overwrite the very handle that is being used, hence the local copies of the state.
void Tween::Kill() const {
    if (const auto state = m_state)
        state->End(false);
}

void Tween::Complete() const {
    if (const auto state = m_state) {
        // Turns the endless count of -1 into 1, so that there is an end to seek to.
        state->loops = std::max(state->loops, 1);
        state->Seek(state->TotalDuration());
        state->End(true);
    }
}

// Static, with the state passed by value, so that the waiting coroutine keeps the state alive even
// when the handle is overwritten or gone.
Task<> Tween::WaitFor(std::shared_ptr<TweenState> state) {
    if (state)
        co_await state->ended;
}

Sequence::Sequence(const Entity& owner) : Tween(Start(owner.Life().Token(), 0, SequencePlayhead{})) {
    // The ease bends the whole time line, so any other would also shift when the members start.
    m_state->ease = Ease::Linear;
}

Sequence& Sequence::Append(const Tween& tween) {
    return Insert(m_state->duration, tween);
}

// Goes by the order of adding, not by time. An interval is no member: after one, this still lines
// up with the member before it.
Sequence& Sequence::Join(const Tween& tween) {
    return Insert(m_state->steps.empty() ? 0 : m_state->steps.back().start, tween);
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    if (IsActive() && tween.IsActive()) {
        // From here on the player neither advances the tween nor keeps it in its list.
        tween.m_state->isNested = true;
        m_state->steps.push_back({time, tween.m_state});
        // The member's length is read once, so its delay and loops should be set before it is
        // added. In a sequence of 2 seconds, a member of 3 seconds at time 1 stretches it to 4,
        // while one of 0.5 leaves it at 2.
        m_state->duration = std::max(m_state->duration, time + tween.m_state->TotalDuration());
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    m_state->duration += std::max(seconds, 0.0f);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // A tween of zero length whose `show` is the callback, so the playhead runs it in time order
    // with the other steps.
    return Append(Tween(Start(m_state->owner, 0, [callback](TweenState&, float) { callback(); })));
}

// Amounts outside 0 to 1 are not clamped and go beyond the two colours.
Color Lerp(Color from, Color to, float amount) {
    return {std::lerp(from.r, to.r, amount), std::lerp(from.g, to.g, amount), std::lerp(from.b, to.b, amount),
            std::lerp(from.a, to.a, amount)};
}

namespace Tweens {

// Passes on the eased amount only, so `SetSnapping` has no effect here.
Tween Custom(const Entity& owner, float seconds, std::function<void(float)> show) {
    return Tween(Start(owner.Life().Token(), seconds, [show = std::move(show)](TweenState& state, float progress) {
        show(Evaluate(state.ease, progress));
    }));
}

// Unlike the node tweens, it has its start value fixed by the caller.
Tween Number(const Entity& owner, float from, float to, float seconds, std::function<void(float)> set) {
    return Custom(owner, seconds, [=](float amount) { set(std::lerp(from, to, amount)); });
}

Tween AnchoredPosition(Node& node, Vec2 to, float seconds) {
    return Straight(node, k_anchoredPosition, to, seconds);
}
Tween AnchoredX(Node& node, float to, float seconds) {
    return AlongAxis(node, 0, to, seconds);
}
Tween AnchoredY(Node& node, float to, float seconds) {
    return AlongAxis(node, 1, to, seconds);
}
Tween LocalPosition(Node& node, Vec2 to, float seconds) {
    return Straight(node, k_localPosition, to, seconds);
}
Tween WorldPosition(Node& node, Vec2 to, float seconds) {
    return Straight(node, k_worldPosition, to, seconds);
}
Tween SizeDelta(Node& node, Vec2 to, float seconds) {
    return Straight(node, k_sizeDelta, to, seconds);
}
Tween Scale(Node& node, Vec2 to, float seconds) {
    return Straight(node, k_scale, to, seconds);
}
Tween Scale(Node& node, float to, float seconds) {
    return Scale(node, Vec2{to, to}, seconds);
}

// Mixes plain numbers and does not seek the shorter way round: from 350 to 10 it turns back
// through 340 degrees.
Tween Rotation(Node& node, float toDegrees, float seconds) {
    return Scalar(node, toDegrees, seconds, &Node::Rotation, &Node::SetRotation);
}

Tween Opacity(Node& node, float to, float seconds) {
    return Scalar(node, to, seconds, &Node::Opacity, &Node::SetOpacity);
}

Tween Jump(Node& node, Vec2 to, float height, int jumps, float seconds) {
    return Hop(node, k_anchoredPosition, to, height, jumps, seconds);
}

Tween JumpWorld(Node& node, Vec2 to, float height, int jumps, float seconds) {
    return Hop(node, k_worldPosition, to, height, jumps, seconds);
}

Tween PunchScale(Node& node, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return Punch(node, k_scale, punch, seconds, vibrato, elasticity);
}

Tween PunchPosition(Node& node, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return Punch(node, k_anchoredPosition, punch, seconds, vibrato, elasticity);
}

Tween Shake(Node& node, Vec2 strength, float seconds, int vibrato) {
    // The strength scales each axis on its own, so {10, 0} shakes sideways only.
    return Swing(node, k_anchoredPosition, seconds, vibrato, [strength](int) {
        const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
        return strength * Vec2{std::cos(angle), std::sin(angle)};
    });
}

} // namespace Tweens
} // namespace Torv
