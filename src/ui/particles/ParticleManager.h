/*
 * Both calls take one path: the setting makes an instance from the key, a null becomes an
 * exception, and OneShot sets the stop action.
 */
#pragma once

#include "core/common/SingletonComponent.h"
#include "ui/particles/ParticleSystemExtension.h"
#include "ui/particles/ScriptableParticleSetting.h"

namespace Torv {

using Particle::ParticleKey;

/// Plays effects that destroy themselves when they stop. Each call throws `std::invalid_argument` when the catalogue
/// has no such effect.
class ParticleManager : public Component, public Core::SingletonComponent<ParticleManager> {
public:
    // The default argument also fills the asset catalogue from which the instances are later made.
    explicit ParticleManager(
        Particle::ScriptableParticleSetting setting = Particle::ScriptableParticleSetting::Default())
        : m_ParticleSetting(std::move(setting)) {}

    ParticleSystem& PlayParticle(ParticleKey key, Node* parent = nullptr) const {
        auto* particle = m_ParticleSetting.InstantiateParticle(key, parent);
        if (!particle)
            throw std::invalid_argument("particle");
        return Utils::OneShot(*particle);
    }

    ParticleSystem& PlayParticle(ParticleKey key, Vec2 position, Node* parent = nullptr) const {
        auto& particle = PlayParticle(key, parent);
        // Set last and in world space, so the parent's own position does not shift the effect.
        particle.GetNode().SetWorldPosition(position);
        return particle;
    }

private:
    Particle::ScriptableParticleSetting m_ParticleSetting;
};

} // namespace Torv
