#pragma once

#include "engine/scene/AudioOutput.h"
#include "engine/scene/Component.h"

namespace Torv {

/// One voice. It falls silent with its node, so it ends with its scene unless the node is in the persistent one.
class AudioSource : public Component {
public:
    /// The mixer group of the clips that start from now on.
    std::string outputAudioMixerGroup;

    /// Starts the clip from its beginning, in place of whatever played.
    void Play(const AudioClip& clip, bool loop = false);
    void Stop();

    /// Follows the unscaled clock rather than the device, so it is the same with and without one.
    bool IsPlaying() const;

    float Volume() const { return m_volume; }
    void SetVolume(float volume);

protected:
    void OnDestroy() override { Stop(); }

private:
    std::unique_ptr<IAudioVoice> m_voice;
    float m_volume = 1;
    double m_endTime = 0;
};

} // namespace Torv
