#pragma once

#include "engine/scene/AudioOutput.h"

#include <filesystem>

namespace Torv {

/// The sound card. Without one it plays nothing and nothing fails. Its voices may outlive it.
///
/// A looping clip is music: it streams through the mixer's one music player, whose volume is the voice's. Any other
/// clip, and a second loop while music plays (a cross-fade), sounds on a channel of its own with its voice's volume.
/// Voices sound in one of two groups, "BGM" and "SE"; one that names neither is in "BGM" if it loops, else in "SE".
/// Over them lie the gains of the exposed parameters: "MasterVolume" over everything, "BGMVolume" over the group
/// "BGM" and "SEVolume" over "SE", each in decibels from -80 (silent) to 0 (as recorded).
class AudioMixer : public AudioOutput {
public:
    static constexpr float k_silentDecibels = -80;

    /// Addresses are paths below `root`.
    explicit AudioMixer(std::filesystem::path root);

    bool HasDevice() const { return m_device != nullptr; }

    std::optional<AudioClip> Load(const std::string& address) override;
    std::unique_ptr<IAudioVoice> Play(const AudioClip& clip, bool loop, float volume,
                                      std::string_view group = {}) override;
    /// An unknown name is ignored. Takes effect at once, for the voices that sound too.
    void SetParameter(std::string_view name, float decibels) override;

private:
    struct Device;
    class Voice;

    std::filesystem::path m_root;
    std::shared_ptr<Device> m_device;
};

} // namespace Torv
