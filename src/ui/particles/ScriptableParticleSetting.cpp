/*
 * Maps a key to the address of its template and makes an instance from it, reporting failure as
 * null for the caller to handle.
 */
#include "ui/particles/ScriptableParticleSetting.h"

#include "ui/assets/AssetLoadUtility.h"

namespace Torv::Particle {

ScriptableParticleSetting::ScriptableParticleSetting(const std::vector<ParticleData>& particleDatas) {
    // When a key comes twice, emplace keeps the first entry.
    for (const auto& data : particleDatas)
        m_ParticleDictionary.emplace(data.key, data);
}

ParticleSystem* ScriptableParticleSetting::InstantiateParticle(ParticleKey key, Node* parent) const {
    const auto entry = m_ParticleDictionary.find(key);
    if (entry == m_ParticleDictionary.end())
        return nullptr;
    Node* instance = Core::AssetLoadUtility::SafeInstantiateAsync(entry->second.reference, parent).Result();
    if (!instance)
        return nullptr;
    auto* particle = instance->Get<ParticleSystem>();
    if (!particle) {
        // Without this, an instance that has no effect would stay in the scene.
        instance->Destroy();
        Log::Error("key : {0}に対応するParticleがカタログにありません", entry->second.reference);
    }
    return particle;
}

} // namespace Torv::Particle
