#pragma once

#include "core/common/SingletonComponent.h"
#include "engine/runtime/Task.h"
#include "ui/audio/TorvScriptableAudioSetting.h"

#include <set>

namespace Torv::Core::Audio {

using Torv::Audio::BGMKey;
using Torv::Audio::SEKey;

/// The audio service: three volumes, the one current piece of music, and sound effects by key.
/// Clips come from a cache, so every call gives its source at once, or null when nothing plays.
class AudioManager : public Component, public SingletonComponent<AudioManager> {
public:
    static constexpr float k_defaultMasterVolume = 0.8f;

    explicit AudioManager(
        Torv::Audio::TorvScriptableAudioSetting setting = Torv::Audio::TorvScriptableAudioSetting::Default())
        : m_audioSetting(std::move(setting)) {}

    /// The voice ends with the scene. The same key never starts twice in one frame.
    AudioSource* PlaySE(SEKey key, bool forcePlay = true, bool forceWork = false);
    /// Plays to its end across scene changes, also when the key has just been played.
    AudioSource* DontDestroyPlaySE(SEKey key, bool forcePlay = true);
    /// `PlaySE` on the current service; silence where there is none, as in a scene that a test builds.
    static void TryPlaySE(SEKey key, bool forcePlay = true) {
        if (auto* audio = TryInstance())
            audio->PlaySE(key, forcePlay);
    }

    /// Always starts from the beginning, in place of the current music.
    AudioSource* PlayBGM(BGMKey key);
    AudioSource* PlayBGM(BGMKey key, float fadeTime);
    AudioSource* currentBGM() const { return m_currentBGM.Get(); }

    /// Factors from 0 to 1. The music follows at once; an effect keeps the volume it started with.
    void SetMasterVolume(float value);
    void SetBGMVolume(float value);
    void SetSEVolume(float value) { m_seVolume = value; }
    void PassVolumeEffect(AudioSource* audioSource) const;
    void UpdateBGMVolume();

    /// Writes a volume to a named mixer parameter, as decibels from -80 to 0: "MasterVolume", "BGMVolume" and
    /// "SEVolume" are gains of the sound output over all sound, the music and the effects, on top of the three factors.
    void SetVolume(const std::string& param, float value);
    const std::map<std::string, float>& audioMixer() const { return m_audioMixer; }

private:
    static constexpr float k_ignoreInterval = 0.01f;

    std::map<std::string, float> m_audioMixer;
    Torv::Audio::TorvScriptableAudioSetting m_audioSetting;
    Handle<AudioSource> m_currentBGM;
    float m_masterVolume = k_defaultMasterVolume;
    float m_seVolume = 1;
    float m_bgmVolume = 1;
    std::set<SEKey> m_ignoreSEKey;
    /// Each takes its key out of the set above.
    std::map<SEKey, Subscription> m_ignoreTimers;
};

} // namespace Torv::Core::Audio

namespace Torv {

using Audio::BGMKey;
using Audio::SEKey;
using Core::Audio::AudioManager;

} // namespace Torv
