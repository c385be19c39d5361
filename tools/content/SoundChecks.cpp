#include "Checks.h"
#include "engine/platform/AudioMixer.h"
#include "ui/audio/TorvScriptableAudioSetting.h"

#include <cstdlib>

namespace Torv::Content {

void CheckSounds(Findings& findings) {
    // The check decodes the files; it needs no sound card, and plays nothing.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioMixer mixer(findings.Assets());
    if (!mixer.HasDevice()) {
        findings.InFile("Audio", "the sounds cannot be decoded here");
        return;
    }
    auto addresses = Audio::TorvScriptableAudioSetting::Default().Addresses();
    addresses.emplace_back(Audio::k_dialogueBlipAddress);
    for (const auto& address : addresses)
        if (!mixer.Load(address))
            findings.InFile(address, "the sound is missing or cannot be read");
}

} // namespace Torv::Content
