/*
 * Plays effects and music by key and keeps their volumes. TorvScriptableAudioSetting creates the
 * sources; this class multiplies the master factor with the music or effect factor for them and
 * holds the current music by handle. The mixer parameters of SetVolume are separate from these
 * factors.
 */
#include "ui/audio/AudioManager.h"

#include "engine/runtime/TimeStreams.h"
#include "engine/scene/SceneManager.h"

namespace Torv::Core::Audio {
namespace {

// Quick at first and soft at the end: from 0 to 0.8, the volume is already 0.6 at half time. It
// runs on unscaled time. With zero seconds the loop and its division are skipped and the target is
// set at once.
Task<> Fade(AudioSource* source, float to, float seconds) {
    const float from = source->Volume();
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::UnscaledDeltaTime()) {
        const float left = 1 - elapsed / seconds;
        source->SetVolume(to + (from - to) * left * left);
        co_await NextFrame();
    }
    source->SetVolume(to);
}

Task<> FadeAway(AudioSource* source, float seconds) {
    co_await Fade(source, 0, seconds);
    source->GetNode().Destroy();
}

} // namespace

AudioSource* AudioManager::PlaySE(SEKey key, bool forcePlay, bool) {
    // A key stays in the set until its timer fires, and a repeat before that gives null. The key
    // is blocked even if no voice starts below.
    if (!m_ignoreSEKey.insert(key).second)
        return nullptr;
    m_ignoreTimers[key] = Streams::Timer(k_ignoreInterval, true).Subscribe([this, key] {
        m_ignoreSEKey.erase(key);
        m_ignoreTimers.erase(key);
    });
    return m_audioSetting.InstantiateSESource(key, forcePlay, m_seVolume * m_masterVolume);
}

AudioSource* AudioManager::DontDestroyPlaySE(SEKey key, bool forcePlay) {
    AudioSource* voice = m_audioSetting.InstantiateSESource(key, forcePlay, m_seVolume * m_masterVolume);
    // The voice is created under the scene's root, so it has to move to the persistent root to
    // outlive the scene.
    if (voice)
        voice->GetNode().SetParent(SceneManager::Instance().PersistentRoot());
    return voice;
}

AudioSource* AudioManager::PlayBGM(BGMKey key) {
    if (m_currentBGM) {
        m_currentBGM->Stop();
        m_currentBGM->GetNode().Destroy();
    }
    m_currentBGM = m_audioSetting.InstantiateBGMSource(key, m_bgmVolume * m_masterVolume);
    return currentBGM();
}

AudioSource* AudioManager::PlayBGM(BGMKey key, float fadeTime) {
    // The old music fades and destroys itself in its own lifetime. The handle moves on to the new
    // source at once, so later volume changes no longer reach the old one.
    if (m_currentBGM)
        m_currentBGM->Life().Spawn(FadeAway(currentBGM(), fadeTime));
    m_currentBGM = m_audioSetting.InstantiateBGMSource(key, 0);
    if (m_currentBGM)
        m_currentBGM->Life().Spawn(Fade(currentBGM(), m_bgmVolume * m_masterVolume, fadeTime));
    return currentBGM();
}

void AudioManager::SetMasterVolume(float value) {
    m_masterVolume = value;
    UpdateBGMVolume();
}

void AudioManager::SetBGMVolume(float value) {
    m_bgmVolume = value;
    UpdateBGMVolume();
}

void AudioManager::PassVolumeEffect(AudioSource* audioSource) const {
    if (audioSource)
        audioSource->SetVolume(m_seVolume * m_masterVolume);
}

void AudioManager::UpdateBGMVolume() {
    if (m_currentBGM)
        m_currentBGM->SetVolume(m_bgmVolume * m_masterVolume);
}

void AudioManager::SetVolume(const std::string& param, float value) {
    // Linear in decibels: 1 gives 0, 0.5 gives -40, and 0 or less gives -80. The value is stored
    // even when there is no output to receive it.
    const float decibels = value < 0 ? -80 : std::clamp(std::min(value, 1.0f) * 80 - 80, -80.0f, 0.0f);
    m_audioMixer[param] = decibels;
    if (auto* output = AudioOutput::Current())
        output->SetParameter(param, decibels);
}

} // namespace Torv::Core::Audio
