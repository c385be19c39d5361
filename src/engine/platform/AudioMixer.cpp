/*
 * Plays clips through SDL_mixer, on its single music player or on one of 64 channels. Load fills
 * the sound caches of a shared Device and reports a clip's length; Play calls it first, then hands
 * out a Voice that occupies the player or a channel until it is destroyed. SetParameter stores
 * gains in the Device, which combines them with the volume of each voice. If no audio device
 * opens, there is no Device: Load reports a length of 0, Play returns null and SetParameter does
 * nothing.
 */
#include "engine/platform/AudioMixer.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Numeric.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <array>
#include <cmath>
#include <map>

namespace Torv {
namespace {

constexpr int k_sampleRate = 44100;
constexpr int k_speakers = 2;
constexpr int k_bufferFrames = 1024;
constexpr int k_channels = 64;

// The clamp matters below zero too, because SDL_mixer takes a negative volume as a query and would
// leave the old one in place. With a maximum of 128, a factor of 0.5 gives 64.
int ToMixerVolume(float factor) {
    return std::clamp(RoundToInt(factor * MIX_MAX_VOLUME), 0, MIX_MAX_VOLUME);
}

// Every 20 decibels are a factor of ten, so -20 gives 0.1 if it lies above the silent threshold.
// Positive values are capped at 1 and do not amplify.
float DecibelsToGain(float decibels) {
    return decibels <= AudioMixer::k_silentDecibels ? 0 : std::min(std::pow(10.0f, decibels / 20), 1.0f);
}

enum class Group { Music, Effects };

/// The sound of `cache`, loaded on its first use; null, and logged that once, when it cannot be loaded.
template <class Sound, class Load>
Sound* Cached(std::map<std::string, Sound*>& cache, const std::string& address, const Load& load) {
    const auto [entry, isNew] = cache.try_emplace(address, nullptr);
    if (isNew) {
        entry->second = load();
        if (!entry->second)
            Log::Error("Cannot load the sound {}: {}", address, Mix_GetError());
    }
    return entry->second;
}

} // namespace

struct AudioMixer::Device {
    // Playback stops before the sounds are freed, and they are freed before the audio closes.
    // Voices share ownership of the Device, so this waits for the last of them.
    ~Device() {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        for (const auto& [address, music] : musics)
            Mix_FreeMusic(music);
        for (const auto& [address, chunk] : chunks)
            Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    float Gain(Group group) const { return group == Group::Music ? musicGain : effectsGain; }

    // Leaves out the master gain, which ApplyAll hands to the mixer for all channels: a volume of
    // 0.5 in a group at 0.5 sets 32 of 128 here.
    void ApplyChannel(int channel) const {
        Mix_Volume(channel, ToMixerVolume(channelVolumes[channel] * Gain(channelGroups[channel])));
    }
    /// The mixer's master volume leaves music alone, so the music takes it here.
    void ApplyMusic() const { Mix_VolumeMusic(ToMixerVolume(musicVolume * musicGain * masterGain)); }
    void ApplyAll() const {
        Mix_MasterVolume(ToMixerVolume(masterGain));
        for (int channel = 0; channel < k_channels; ++channel)
            if (isTaken[channel])
                ApplyChannel(channel);
        if (isMusicTaken)
            ApplyMusic();
    }

    /// Null for a sound that failed to load. Chunks and music are loaded when first needed.
    std::map<std::string, Mix_Chunk*> chunks;
    std::map<std::string, Mix_Music*> musics;
    /// A channel stays with its voice after the clip has ended, so a voice never controls another's sound.
    std::array<bool, k_channels> isTaken{};
    std::array<float, k_channels> channelVolumes{};
    std::array<Group, k_channels> channelGroups{};
    bool isMusicTaken = false;
    float musicVolume = 1;
    float masterGain = 1;
    float musicGain = 1;
    float effectsGain = 1;
};

// Claims its output on construction and gives it back on destruction. The constructor sets no
// volume, so the output keeps the previous user's until SetVolume is called.
class AudioMixer::Voice : public IAudioVoice {
public:
    /// A voice on the music player has no channel.
    Voice(std::shared_ptr<Device> device, std::optional<int> channel, Group group)
        : m_device(std::move(device)), m_channel(channel) {
        if (m_channel) {
            m_device->isTaken[*m_channel] = true;
            m_device->channelGroups[*m_channel] = group;
        } else {
            m_device->isMusicTaken = true;
        }
    }
    ~Voice() override {
        if (m_channel) {
            // Halts before the flag is cleared, so the next voice on this channel does not inherit
            // a running clip.
            Mix_HaltChannel(*m_channel);
            m_device->isTaken[*m_channel] = false;
        } else {
            Mix_HaltMusic();
            m_device->isMusicTaken = false;
        }
    }

    void SetVolume(float volume) override {
        if (m_channel) {
            m_device->channelVolumes[*m_channel] = volume;
            m_device->ApplyChannel(*m_channel);
        } else {
            m_device->musicVolume = volume;
            m_device->ApplyMusic();
        }
    }

private:
    std::shared_ptr<Device> m_device;
    std::optional<int> m_channel;
};

AudioMixer::AudioMixer(std::filesystem::path root) : m_root(std::move(root)) {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // With 0 as the allowed changes, SDL converts to the requested format if the hardware differs.
    // The length computed in Load relies on this.
    if (hasDriver && Mix_OpenAudioDevice(k_sampleRate, AUDIO_S16SYS, k_speakers, k_bufferFrames, nullptr, 0) == 0) {
        Mix_Init(MIX_INIT_OGG);
        Mix_AllocateChannels(k_channels);
        m_device = std::make_shared<Device>();
        m_device->ApplyAll();
        return;
    }
    Log::Warning("No audio device, so the game is silent: {}", SDL_GetError());
    // Undoes the initialisation only if it succeeded, as SDL counts these calls.
    if (hasDriver)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<AudioClip> AudioMixer::Load(const std::string& address) {
    if (!m_device)
        return AudioClip{address, 0};
    // Long pieces are streamed rather than decoded whole, so their length comes from the stream.
    if (std::filesystem::path(address).extension() == ".ogg") {
        Mix_Music* music = Cached(m_device->musics, address, [&] { return Mix_LoadMUS((m_root / address).c_str()); });
        if (!music)
            return std::nullopt;
        // The duration is negative when the stream cannot tell it; the clip then counts as 0
        // seconds long.
        return AudioClip{address, static_cast<float>(std::max(Mix_MusicDuration(music), 0.0))};
    }
    Mix_Chunk* chunk = Cached(m_device->chunks, address, [&] { return Mix_LoadWAV((m_root / address).c_str()); });
    if (!chunk)
        return std::nullopt;
    // Chunks are decoded to the device's format, so a second takes 44100 × 2 × 2 = 176400 bytes,
    // and 352800 bytes give 2 seconds.
    return AudioClip{address, static_cast<float>(chunk->alen) / (k_sampleRate * k_speakers * sizeof(Sint16))};
}

std::unique_ptr<IAudioVoice> AudioMixer::Play(const AudioClip& clip, bool loop, float volume,
                                              std::string_view groupName) {
    if (!m_device || !Load(clip.address))
        return nullptr;
    // A group name other than these two leaves the choice to the loop flag: looping clips count as
    // music, the others as effects.
    const Group group = groupName == "BGM"  ? Group::Music
                        : groupName == "SE" ? Group::Effects
                        : loop              ? Group::Music
                                            : Group::Effects;
    const auto music = m_device->musics.find(clip.address);
    if (loop && !m_device->isMusicTaken && music != m_device->musics.end()) {
        auto voice = std::make_unique<Voice>(m_device, std::nullopt, group);
        // Set before playback starts, so that no sound is heard at the previous volume.
        voice->SetVolume(volume);
        if (Mix_PlayMusic(music->second, -1) != 0)
            Log::Warning("Cannot play the music {}: {}", clip.address, Mix_GetError());
        return voice;
    }

    // A second piece of music, or a stream played once, is decoded whole for a channel.
    auto& chunk = m_device->chunks[clip.address];
    // Load keeps an .ogg among the musics, so its chunk entry is still null on the first such
    // play. The decoded chunk is cached for later plays; after a failure the entry stays null and
    // the next play tries again.
    if (!chunk && !(chunk = Mix_LoadWAV((m_root / clip.address).c_str()))) {
        Log::Error("Cannot load the sound {}: {}", clip.address, Mix_GetError());
        return nullptr;
    }
    // Takes the lowest free channel; when all 64 are taken, find returns the end, the index equals
    // k_channels and the clip is not played.
    const auto channel = static_cast<int>(std::ranges::find(m_device->isTaken, false) - m_device->isTaken.begin());
    if (channel == k_channels)
        return nullptr;
    auto voice = std::make_unique<Voice>(m_device, channel, group);
    voice->SetVolume(volume);
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    return voice;
}

void AudioMixer::SetParameter(std::string_view name, float decibels) {
    if (!m_device)
        return;
    const float gain = DecibelsToGain(decibels);
    if (name == "MasterVolume")
        m_device->masterGain = gain;
    else if (name == "BGMVolume")
        m_device->musicGain = gain;
    else if (name == "SEVolume")
        m_device->effectsGain = gain;
    else
        return;
    // Reapplies everything, so voices that are already playing change at once; an unknown name
    // returned earlier without effect.
    m_device->ApplyAll();
}

} // namespace Torv
