#pragma once

#include "engine/scene/ParticleSystem.h"

#include <map>

namespace Torv::Particle {

enum class ParticleKey { GetCoin, GetCoin1, GetCoin2, GetCoin3, FacilityPowerUP, UseAbility, ForceWork };

struct ParticleData {
    ParticleKey key;
    /// The address of the effect's template.
    std::string reference;
};

class ScriptableParticleSetting {
public:
    explicit ScriptableParticleSetting(const std::vector<ParticleData>& particleDatas);

    /// Puts the game's seven effects in the asset catalogue and lists them.
    static ScriptableParticleSetting Default();

    /// Null for a key without an entry or a template without an effect.
    ParticleSystem* InstantiateParticle(ParticleKey key, Node* parent = nullptr) const;

private:
    std::map<ParticleKey, ParticleData> m_ParticleDictionary;
};

} // namespace Torv::Particle
