/*
 * Simulates and draws bursts of short-lived particles. Once the component is awake, the runtime's
 * update stream drives `Simulate`, which ages and moves the particles, has `RunBursts` emit new
 * ones and removes the dead. When emission has ended and no particle is left, it runs the stop
 * action. `Draw` changes no particle: size, rotation and color follow from each one's age.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/runtime/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Tween.h"

namespace Torv {
namespace {

/// A burst's count may follow a payout, which has no limit.
constexpr int k_maxParticles = 1000;

float Pick(ParticleRange range) {
    return Random::Range(range.Min, range.Max);
}

// The x axis of a plain rotation is a unit vector, so callers can scale it by a speed or a
// distance.
Vec2 Heading(float degrees) {
    return Transform::From({0, 0}, degrees, {1, 1}).xAxis;
}

} // namespace

void ParticleSystem::Play() {
    // The exchange lifts the pause in any case. Only an effect paused while playing goes on where
    // it was; otherwise the bursts start again at zero, and particles still alive are kept.
    if (std::exchange(m_isPaused, false) && m_isPlaying)
        return;
    m_time = 0;
    m_isPlaying = m_isEmitting = true;
}

void ParticleSystem::Simulate(float seconds) {
    if (!m_isPlaying || seconds <= 0)
        return;
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        particle.velocity += Settings.Gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    if (m_isEmitting)
        RunBursts(seconds);
    // Emission came first, so a particle born with a lifetime of zero is removed in the same call
    // and `Draw` does not divide by it.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!m_isEmitting && m_particles.empty()) {
        // Cleared before the stop action, so a listener that calls `Play` is not undone.
        m_isPlaying = false;
        RunStopAction();
    }
}

void ParticleSystem::Awake() {
    if (Settings.PlayOnAwake && !m_isPaused)
        Play();
    const auto advance = [this] {
        if (!m_isPaused)
            Simulate(Settings.IsUnscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    };
    Runtime::Current().OnUpdate().Subscribe(advance).AddTo(Life());
}

void ParticleSystem::Draw(DrawList& list) {
    const DrawList::State base = list.GetState();
    const Sprite& picture = Settings.Picture;
    // The particle's size is its width; a picture of 64 by 32 gives 0.5 and so half that height.
    const float aspect = picture ? picture.Size().y / picture.Size().x : 1;
    for (const Particle& particle : m_particles) {
        const float progress = particle.age / particle.lifetime;
        const float size = particle.size * std::lerp(1.0f, Settings.EndScale, progress);
        DrawList::State state = base;
        state.transform =
            base.transform * Transform::From(particle.position, particle.spin * particle.age, {size, size * aspect});
        list.SetState(state);
        list.AddQuad({-0.5f, -0.5f, 1, 1}, picture.texture, picture.region,
                     Lerp(Settings.StartColor, Settings.EndColor, Evaluate(Ease::InCubic, progress)));
    }
}

void ParticleSystem::RunBursts(float seconds) {
    // The step covers times from `from` up to but not including the new time. With steps of 0.05,
    // a burst at 0.05 is skipped by the first and fired by the second, so it fires once.
    const float from = std::exchange(m_time, m_time + seconds);
    float end = Settings.Duration;
    for (const ParticleBurst& burst : Settings.Bursts) {
        end = std::max(end, burst.Time);
        if (burst.Time >= from && burst.Time < m_time)
            for (int count = 0; count < burst.Count && ParticleCount() < k_maxParticles; ++count)
                Emit();
    }
    // Only past the end has a burst at the very end been fired, because the window leaves out its
    // upper edge.
    if (m_time > end) {
        m_time = 0;
        m_isEmitting = Settings.Loop;
    }
}

void ParticleSystem::Emit() {
    // The square root spreads the starts evenly over the disc. Half the area lies beyond 0.71 of
    // the radius, and so do half the draws; without the root they would crowd the center.
    const Vec2 offset = Heading(Pick({0, 360})) * Settings.Radius * std::sqrt(Pick({0, 1}));
    m_particles.push_back({.position = offset,
                           .velocity = Heading(Pick(Settings.Direction)) * Pick(Settings.StartSpeed),
                           .size = Pick(Settings.StartSize),
                           .spin = Pick(Settings.Spin),
                           .lifetime = Pick(Settings.StartLifetime)});
}

void ParticleSystem::RunStopAction() {
    switch (Settings.StopAction) {
    case ParticleStopAction::None:
        break;
    case ParticleStopAction::Disable:
        GetNode().SetActive(false);
        break;
    case ParticleStopAction::Destroy:
        GetNode().Destroy();
        break;
    case ParticleStopAction::Callback:
        m_stopped.OnNext();
        break;
    }
}

} // namespace Torv
