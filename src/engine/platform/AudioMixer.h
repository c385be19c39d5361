#pragma once

#include "engine/scene/AudioOutput.h"

#include <filesystem>

namespace Torv {

/// The sound card. Without one it plays nothing and nothing fails. Its voices may outlive it.
class AudioMixer : public AudioOutput {
public:
    /// Addresses are paths below `root`.
    explicit AudioMixer(std::filesystem::path root);

    bool HasDevice() const { return m_device != nullptr; }

    std::optional<AudioClip> Load(const std::string& address) override;
    std::unique_ptr<IAudioVoice> Play(const AudioClip& clip, bool loop, float volume) override;

private:
    struct Device;
    class Voice;

    std::filesystem::path m_root;
    std::shared_ptr<Device> m_device;
};

} // namespace Torv
