/*
 * Runs an effect in coarser time steps and offers small helpers that make, move or retune one. The
 * helpers write straight into the effect's Settings, so of two that set the same field the later
 * call stands.
 */
#include "ui/particles/ParticleSystemExtension.h"

#include "engine/scene/SceneManager.h"

namespace Torv::Utils {

void ParticleFrameSkip::LateUpdate() {
    auto* particle = GetNode().Get<ParticleSystem>();
    if (!particle || !particle->IsPlaying())
        return;
    particle->Pause();
    m_timeElapsed += Time::DeltaTime();
    if (m_timeElapsed > 1.0f / static_cast<float>(m_fps)) {
        // Counted before the exchange below empties m_timeElapsed. The whole gathered time is
        // passed on, not one step: 0.04 s gathered at 30 fps is simulated as 0.04, not 0.033.
        m_playbackTime += m_timeElapsed;
        particle->Simulate(std::exchange(m_timeElapsed, 0));
    }
    if (m_playbackTime >= particle->Settings.Duration)
        particle->Stop();
}

inline namespace ParticleSystemExtension {

// Attaching the bridge sets the stop action to Callback. A second call finds the bridge and leaves
// the action alone, so a OneShot made in between stays in force.
ParticleStopActionCallbackBridge& GetOrAddObservableParticleSystem(ParticleSystem& particle) {
    return particle.GetNode().GetOrAdd<ParticleStopActionCallbackBridge>();
}

Stream<> onStopActionObservable(ParticleSystem& particle) {
    return GetOrAddObservableParticleSystem(particle).onParticleStoppedObservable();
}

ParticleSystem& InstantiateParticle(const ParticleSystem& original, Vec2 position, Node* parent) {
    // The name and the settings carry over, but not the original's children or other components.
    Node& node = (parent ? *parent : SceneManager::Instance().Root()).AddChild(original.GetNode().Name());
    return node.SetLocalPosition(position).Add<ParticleSystem>(original.Settings);
}

ParticleSystem& SetParent(ParticleSystem& particle, Node& parent, bool worldPositionStays) {
    particle.GetNode().SetParent(parent, worldPositionStays);
    return particle;
}

ParticleSystem& OneShot(ParticleSystem& particle) {
    return SetStopAction(particle, ParticleStopAction::Destroy);
}

ParticleSystem& SetStopAction(ParticleSystem& particle, ParticleStopAction stopAction) {
    particle.Settings.StopAction = stopAction;
    return particle;
}

ParticleSystem& SetLoop(ParticleSystem& particle, bool loop) {
    particle.Settings.Loop = loop;
    return particle;
}

ParticleSystem& SetLifeTime(ParticleSystem& particle, float lifeTime) {
    particle.Settings.StartLifetime = {lifeTime};
    return particle;
}

ParticleSystem& SetStartSize(ParticleSystem& particle, float startSize) {
    particle.Settings.StartSize = {startSize};
    return particle;
}

} // namespace ParticleSystemExtension
} // namespace Torv::Utils
