#pragma once

#include "engine/scene/AudioOutput.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Torv {

/// One voice. It falls silent with its node, so it ends with its scene unless the node is in the persistent one.
class AudioSource : public Component {
public:
    /// The mixer group of the clips that start from now on.
    std::string outputAudioMixerGroup;

    /// Starts the clip from its beginning, in place of whatever played.
    void Play(const AudioClip& clip, bool loop = false);
    /// Starts the clip once on top of whatever plays, which rings on.
    void PlayOneShot(const AudioClip& clip);
    /// Silences the clip and every one-shot.
    void Stop();

    /// Whether anything still sounds. Follows the unscaled clock rather than the device, so it is the same with and
    /// without one.
    bool IsPlaying() const;

    float Volume() const { return m_volume; }
    void SetVolume(float volume);

protected:
    void OnDestroy() override { Stop(); }

private:
    struct OneShot {
        std::unique_ptr<IAudioVoice> voice;
        double endTime = 0;
    };

    std::unique_ptr<IAudioVoice> m_voice;
    std::vector<OneShot> m_oneShots;
    float m_volume = 1;
    double m_endTime = 0;
};

} // namespace Torv
