#include "engine/scene/AudioSource.h"

#include "engine/runtime/Runtime.h"

#include <limits>

namespace Torv {

void AudioSource::Play(const AudioClip& clip, bool loop) {
    Stop();
    m_endTime = loop ? std::numeric_limits<double>::infinity() : Time::UnscaledNow() + clip.seconds;
    if (auto* output = AudioOutput::Current())
        m_voice = output->Play(clip, loop, m_volume, outputAudioMixerGroup);
}

void AudioSource::Stop() {
    m_voice.reset();
    m_endTime = 0;
}

bool AudioSource::IsPlaying() const {
    return Time::UnscaledNow() < m_endTime;
}

void AudioSource::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    if (m_voice)
        m_voice->SetVolume(m_volume);
}

} // namespace Torv
