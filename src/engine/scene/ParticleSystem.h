#pragma once

#include "engine/runtime/Stream.h"
#include "engine/scene/Component.h"
#include "engine/scene/Sprite.h"

namespace Torv {

enum class ParticleStopAction { None, Disable, Destroy, Callback };

struct ParticleBurst {
    float Time = 0;
    int Count = 0;
};

/// Each particle draws its own value between the two.
struct ParticleRange {
    float Min = 0;
    float Max = Min;
};

/// How an effect looks and moves, in seconds, degrees and the units of its node.
struct ParticleSettings {
    /// Plain squares when "none".
    Sprite Picture;
    std::vector<ParticleBurst> Bursts;
    /// The length of one round of bursts.
    float Duration = 0.1f;
    bool Loop = false;
    bool PlayOnAwake = true;
    bool IsUnscaled = false;
    ParticleStopAction StopAction = ParticleStopAction::None;

    ParticleRange StartLifetime{1};
    ParticleRange StartSize{32};
    ParticleRange StartSpeed{200};
    /// Counter-clockwise from the right.
    ParticleRange Direction{0, 360};
    ParticleRange Spin;
    /// Particles start within this distance of the node's pivot.
    float Radius = 0;
    Vec2 Gravity{0, 0};
    /// The size at the end of a life, as a share of the start size.
    float EndScale = 1;
    Color StartColor;
    Color EndColor{1, 1, 1, 0};
};

/// Bursts of sprites in the node's local space. Nothing is emitted before the next frame, so the settings of a fresh
/// effect can still be changed. It plays on while hidden.
class ParticleSystem : public Component {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings settings) : Settings(std::move(settings)) {}

    ParticleSettings Settings;

    /// Starts from the beginning, or goes on after `Pause`.
    void Play();
    /// Ends the bursts; the effect stops when the last particle has died.
    void Stop() { m_isEmitting = false; }
    /// Takes the effect off the clock; `Simulate` still moves it.
    void Pause() { m_isPaused = true; }
    void Simulate(float seconds);

    bool IsPlaying() const { return m_isPlaying; }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    /// Fires when the effect stops, if the stop action is `Callback`.
    Stream<> OnStopped() const { return m_stopped; }

protected:
    void Awake() override;
    void Draw(DrawList& list) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size;
        float spin;
        float lifetime;
        float age = 0;
    };

    void RunBursts(float seconds);
    void Emit();
    void RunStopAction();

    std::vector<Particle> m_particles;
    float m_time = 0;
    bool m_isPlaying = false;
    bool m_isEmitting = false;
    bool m_isPaused = false;
    Subject<> m_stopped;
};

} // namespace Torv
