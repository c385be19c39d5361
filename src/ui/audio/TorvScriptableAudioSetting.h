#pragma once

#include "engine/scene/AudioSource.h"
#include "ui/audio/AudioKeys.h"

#include <deque>
#include <map>
#include <vector>

namespace Torv::Audio {

struct BGMData {
    BGMKey key;
    std::string audioReference;
};

struct SEData {
    SEKey key;
    std::string audioReference;
    /// The most voices of the key that may sound at once.
    int duplicateCount = 1;
    /// Where every voice of the key sounds.
    std::string mixerGroup = "SE";
};

/// Turns sound and music keys into playing sources. A key without an entry gives null, silently.
class TorvScriptableAudioSetting {
public:
    TorvScriptableAudioSetting(const std::vector<BGMData>& music, const std::vector<SEData>& sounds);

    /// The game's own catalogue: an entry for every key.
    static TorvScriptableAudioSetting Default();

    /// The clip of every entry, the music first.
    std::vector<std::string> Addresses() const;

    /// A new looping source in the persistent scene.
    AudioSource* InstantiateBGMSource(BGMKey key, float volume);

    /// A voice that plays the sound once and then removes itself. At the key's limit, `forcePlay` restarts the oldest
    /// voice; without it nothing plays.
    AudioSource* InstantiateSESource(SEKey key, bool forcePlay, float volume);

private:
    std::map<BGMKey, BGMData> m_BGMDicitionary;
    std::map<SEKey, SEData> m_SEDicitionary;
    std::map<SEKey, std::deque<Handle<AudioSource>>> m_SEQueueDicitionary;
};

} // namespace Torv::Audio
