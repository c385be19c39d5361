/*
 * Plays one main clip and overlapping one-shots through whatever audio output is current, and
 * keeps time by its own end stamps on the unscaled clock. `IsPlaying` reads those stamps and not
 * the voices, so a missing output changes the sound but not the timing.
 */
#include "engine/scene/AudioSource.h"

#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <limits>

namespace Torv {

void AudioSource::Play(const AudioClip& clip, bool loop) {
    m_voice.reset();
    // A loop ends at infinity, so it counts as playing until `Stop` or another `Play` replaces the
    // stamp.
    m_endTime = loop ? std::numeric_limits<double>::infinity() : Time::UnscaledNow() + clip.seconds;
    if (auto* output = AudioOutput::Current())
        m_voice = output->Play(clip, loop, m_volume, outputAudioMixerGroup);
}

void AudioSource::PlayOneShot(const AudioClip& clip) {
    const double now = Time::UnscaledNow();
    // Expired one-shots are dropped here rather than per frame, so ended voices may linger until
    // the next one-shot or `Stop`.
    std::erase_if(m_oneShots, [now](const OneShot& shot) { return shot.endTime <= now; });
    OneShot shot{.endTime = now + clip.seconds};
    if (auto* output = AudioOutput::Current())
        shot.voice = output->Play(clip, false, m_volume, outputAudioMixerGroup);
    m_oneShots.push_back(std::move(shot));
}

void AudioSource::Stop() {
    m_voice.reset();
    m_oneShots.clear();
    m_endTime = 0;
}

bool AudioSource::IsPlaying() const {
    const double now = Time::UnscaledNow();
    return now < m_endTime ||
           std::any_of(m_oneShots.begin(), m_oneShots.end(), [now](const OneShot& shot) { return now < shot.endTime; });
}

void AudioSource::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    if (m_voice)
        m_voice->SetVolume(m_volume);
    for (const OneShot& shot : m_oneShots)
        if (shot.voice)
            shot.voice->SetVolume(m_volume);
}

} // namespace Torv
