#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"

namespace Torv::Utils {

/// Reports when the effect on its node stops, in place of the effect's own stop action.
class ParticleStopActionCallbackBridge : public Component {
public:
    Stream<> onParticleStoppedObservable() const { return GetNode().Get<ParticleSystem>()->OnStopped(); }

protected:
    void OnAttach() override { GetNode().Get<ParticleSystem>()->Settings.StopAction = ParticleStopAction::Callback; }
};

/// Advances the effect on its node at a lower frame rate, on game time.
class ParticleFrameSkip : public Component {
public:
    explicit ParticleFrameSkip(int fps = 60) : m_fps(fps) {}

protected:
    void LateUpdate() override;

private:
    int m_fps;
    float m_timeElapsed = 0;
    float m_playbackTime = 0;
};

inline namespace ParticleSystemExtension {

ParticleStopActionCallbackBridge& GetOrAddObservableParticleSystem(ParticleSystem& particle);
Stream<> onStopActionObservable(ParticleSystem& particle);

/// A copy at a local position under `parent`, or at the scene's root.
ParticleSystem& InstantiateParticle(const ParticleSystem& original, Vec2 position, Node* parent = nullptr);

// These return their effect, so calls chain.
ParticleSystem& SetParent(ParticleSystem& particle, Node& parent, bool worldPositionStays);
ParticleSystem& OneShot(ParticleSystem& particle);
ParticleSystem& SetStopAction(ParticleSystem& particle, ParticleStopAction stopAction);
ParticleSystem& SetLoop(ParticleSystem& particle, bool loop);
ParticleSystem& SetLifeTime(ParticleSystem& particle, float lifeTime);
ParticleSystem& SetStartSize(ParticleSystem& particle, float startSize);

} // namespace ParticleSystemExtension
} // namespace Torv::Utils
