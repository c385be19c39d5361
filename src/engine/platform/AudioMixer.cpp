#include "engine/platform/AudioMixer.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Numeric.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <array>
#include <map>

namespace Torv {
namespace {

constexpr int k_sampleRate = 44100;
constexpr int k_speakers = 2;
constexpr int k_bufferFrames = 1024;
constexpr int k_channels = 64;

} // namespace

struct AudioMixer::Device {
    ~Device() {
        Mix_HaltChannel(-1);
        for (const auto& [address, chunk] : chunks)
            Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// Null for a sound that failed to load.
    std::map<std::string, Mix_Chunk*> chunks;
    /// A channel stays with its voice after the clip has ended, so a voice never controls another's sound.
    std::array<bool, k_channels> isTaken{};
};

class AudioMixer::Voice : public IAudioVoice {
public:
    Voice(std::shared_ptr<Device> device, int channel) : m_device(std::move(device)), m_channel(channel) {
        m_device->isTaken[m_channel] = true;
    }
    ~Voice() override {
        Mix_HaltChannel(m_channel);
        m_device->isTaken[m_channel] = false;
    }

    void SetVolume(float volume) override { Mix_Volume(m_channel, RoundToInt(volume * MIX_MAX_VOLUME)); }

private:
    std::shared_ptr<Device> m_device;
    int m_channel;
};

AudioMixer::AudioMixer(std::filesystem::path root) : m_root(std::move(root)) {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudioDevice(k_sampleRate, AUDIO_S16SYS, k_speakers, k_bufferFrames, nullptr, 0) == 0) {
        Mix_AllocateChannels(k_channels);
        m_device = std::make_shared<Device>();
        return;
    }
    Log::Warning("No audio device, so the game is silent: {}", SDL_GetError());
    if (hasDriver)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<AudioClip> AudioMixer::Load(const std::string& address) {
    if (!m_device)
        return AudioClip{address, 0};
    const auto [entry, isNew] = m_device->chunks.try_emplace(address, nullptr);
    if (isNew) {
        entry->second = Mix_LoadWAV((m_root / address).c_str());
        if (!entry->second)
            Log::Error("Cannot load the sound {}: {}", address, Mix_GetError());
    }
    if (!entry->second)
        return std::nullopt;
    return AudioClip{address, static_cast<float>(entry->second->alen) / (k_sampleRate * k_speakers * sizeof(Sint16))};
}

std::unique_ptr<IAudioVoice> AudioMixer::Play(const AudioClip& clip, bool loop, float volume) {
    if (!m_device || !Load(clip.address))
        return nullptr;
    const auto channel = static_cast<int>(std::ranges::find(m_device->isTaken, false) - m_device->isTaken.begin());
    if (channel == k_channels)
        return nullptr;
    auto voice = std::make_unique<Voice>(m_device, channel);
    voice->SetVolume(volume);
    Mix_PlayChannel(channel, m_device->chunks.at(clip.address), loop ? -1 : 0);
    return voice;
}

} // namespace Torv
