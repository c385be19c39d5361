#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Torv {

struct AudioClip {
    std::string address;
    float seconds = 0;
};

/// A clip that sounds until it ends or this object goes.
class IAudioVoice {
public:
    virtual ~IAudioVoice() = default;
    virtual void SetVolume(float volume) = 0;
};

/// Where sound goes. The newest output alive is the current one; without any, the game is silent.
class AudioOutput {
public:
    AudioOutput() : m_previous(s_current) { s_current = this; }
    AudioOutput(AudioOutput&&) = delete;
    virtual ~AudioOutput() { s_current = m_previous; }

    static AudioOutput* Current() { return s_current; }

    /// Absent for a missing or broken sound, which is logged once by its address.
    virtual std::optional<AudioClip> Load(const std::string& address) = 0;

    /// Null when nothing can sound. The voice sounds in the named mixer group; an output without groups, or without
    /// that one, picks a group by `loop`.
    virtual std::unique_ptr<IAudioVoice> Play(const AudioClip& clip, bool loop, float volume,
                                              std::string_view group = {}) = 0;

    /// Sets a named gain of the output, in decibels; an output without that name ignores it.
    virtual void SetParameter(std::string_view /*name*/, float /*decibels*/) {}

private:
    static inline AudioOutput* s_current = nullptr;

    AudioOutput* m_previous;
};

} // namespace Torv
