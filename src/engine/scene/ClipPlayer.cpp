/*
 * Samples keyed curves, and advances one current clip state per frame, handing its normalised time
 * to the state's pose function. `Play` and the update subscription both lead to `Pose`, whose
 * record of the last posed time tells `Advance` whether the end still has to be shown.
 */
#include "engine/scene/ClipPlayer.h"

#include "engine/runtime/Runtime.h"

#include <cmath>

namespace Torv {

float Curve::At(float time) const {
    if (keys.empty())
        return 0;
    // Finds the first key strictly later than `time`, so among keys of equal time the last one
    // counts and the division below has no zero span. Linear keys (0, 10) and (2, 30) at 0.5 give
    // progress 0.25 and value 15.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& previous = *std::prev(next);
    if (next == keys.end())
        return previous.value;
    const float progress = (time - previous.time) / (next->time - previous.time);
    return std::lerp(previous.value, next->value, Evaluate(next->ease, progress));
}

ClipState& ClipPlayer::AddState(std::string name, float length, std::function<void(float)> pose, bool isLooping) {
    // The list keeps its elements in place, so this reference and `m_current` stay valid through
    // later additions.
    return m_states.emplace_back(ClipState{std::move(name), length, std::move(pose), isLooping});
}

ClipState* ClipPlayer::GetState(std::string_view name) {
    const auto found = std::ranges::find(m_states, name, &ClipState::name);
    return found == m_states.end() ? nullptr : &*found;
}

bool ClipPlayer::Play(std::string_view name) {
    ClipState* state = GetState(name);
    if (!state) {
        Log::Error("There is no animation state \"{}\"", name);
        return false;
    }
    // Stopping comes first, because the state may be the current one and would otherwise lose its
    // new weight.
    Stop();
    m_current = state;
    state->time = 0;
    state->weight = 1;
    Pose();
    return true;
}

void ClipPlayer::Stop() {
    if (ClipState* state = std::exchange(m_current, nullptr))
        state->weight = 0;
}

bool ClipPlayer::IsPlaying() const {
    return m_current && (m_current->isLooping || m_current->NormalizedTime() < 1);
}

void ClipPlayer::OnAttach() {
    Runtime::Current().OnUpdate().Subscribe([this] { Advance(); }).AddTo(Life());
}

void ClipPlayer::OnEnable() {
    if (!PlayOnEnable.empty())
        Play(PlayOnEnable);
}

void ClipPlayer::Advance() {
    if (!m_current || !IsEnabled())
        return;
    m_current->time += m_current->speed * (IsUnscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    // A finished state poses its end once, and then leaves the nodes to others.
    if (IsPlaying() || m_posedAt < 1)
        Pose();
}

void ClipPlayer::Pose() {
    const float time = m_current->NormalizedTime();
    // A loop keeps the fraction, so 2.25 poses 0.25. A single run that steps from 0.95 to 1.05
    // poses exactly 1, which ends the posing in `Advance`.
    m_posedAt = m_current->isLooping ? time - std::floor(time) : std::clamp(time, 0.0f, 1.0f);
    if (m_current->pose)
        m_current->pose(m_posedAt);
}

} // namespace Torv
