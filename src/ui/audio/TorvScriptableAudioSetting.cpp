/*
 * Maps keys to clip addresses and builds the sources that play them. Default fills both tables
 * from the enumerators, and the Instantiate methods look the key up, load the clip and start it.
 * Music goes under the persistent root and loops, while effects go under the current scene's root
 * and remove themselves. The queue for each key lists its living voices from oldest to newest and
 * is what enforces the voice limit.
 */
#include "ui/audio/TorvScriptableAudioSetting.h"

#include "engine/scene/SceneManager.h"

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

namespace Torv::Audio {
namespace {

// Gives the number of voices of one key that may overlap. It must stay at 1 or more, since a
// forced play at the limit takes the front of the queue.
int VoiceLimit(SEKey key) {
    switch (key) {
    case SEKey::GetCoin:
    case SEKey::GetCoin2:
    case SEKey::GetResource:
    case SEKey::ShopItemPopup:
        return 3;
    case SEKey::GetCoin3:
    case SEKey::GetCoin4:
    case SEKey::WorkStart:
    case SEKey::FacilityBuild:
    case SEKey::CardSlideIn:
        return 2;
    default:
        return 1;
    }
}

// Without a sound output a key still gets a clip, so callers receive a source as usual. Only an
// output that cannot load the address gives an empty result.
std::optional<AudioClip> LoadClip(const std::string& address) {
    auto* output = AudioOutput::Current();
    return output ? output->Load(address) : AudioClip{address, 0};
}

Task<> RemoveWhenSilent(AudioSource* voice) {
    // The frame comes before the first check because this task is spawned before Play is called; a
    // check at once could find the new voice silent and destroy it.
    do
        co_await NextFrame();
    while (voice->IsPlaying());
    voice->GetNode().Destroy();
}

} // namespace

TorvScriptableAudioSetting::TorvScriptableAudioSetting(const std::vector<BGMData>& music,
                                                       const std::vector<SEData>& sounds) {
    // If a key occurs twice, emplace keeps the first entry.
    for (const auto& data : music)
        m_BGMDicitionary.emplace(data.key, data);
    for (const auto& data : sounds)
        m_SEDicitionary.emplace(data.key, data);
}

TorvScriptableAudioSetting TorvScriptableAudioSetting::Default() {
    std::vector<BGMData> music;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<BGMKey>>(
        [&](auto key) { music.push_back({key.value, fmt::format("Audio/BGM/{}.ogg", key.name)}); });
    std::vector<SEData> sounds;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<SEKey>>([&](auto key) {
        // The mixer group is left at its default, so these effects all go to "SE".
        sounds.push_back({key.value, fmt::format("Audio/SE/{}.wav", key.name), VoiceLimit(key.value)});
    });
    return {music, sounds};
}

std::vector<std::string> TorvScriptableAudioSetting::Addresses() const {
    std::vector<std::string> addresses;
    for (const auto& [key, data] : m_BGMDicitionary)
        addresses.push_back(data.audioReference);
    for (const auto& [key, data] : m_SEDicitionary)
        addresses.push_back(data.audioReference);
    return addresses;
}

AudioSource* TorvScriptableAudioSetting::InstantiateBGMSource(BGMKey key, float volume) {
    const auto entry = m_BGMDicitionary.find(key);
    if (entry == m_BGMDicitionary.end())
        return nullptr;
    const auto clip = LoadClip(entry->second.audioReference);
    if (!clip) {
        Log::Error("key : {0}に対応するBGMがありません", boost::describe::enum_to_string(key, "?"));
        return nullptr;
    }
    auto& source = SceneManager::Instance().PersistentRoot().AddChild("BGM").Add<AudioSource>();
    source.outputAudioMixerGroup = "BGM";
    source.SetVolume(volume);
    source.Play(*clip, true);
    return &source;
}

AudioSource* TorvScriptableAudioSetting::InstantiateSESource(SEKey key, bool forcePlay, float volume) {
    const auto entry = m_SEDicitionary.find(key);
    if (entry == m_SEDicitionary.end())
        return nullptr;
    const auto clip = LoadClip(entry->second.audioReference);
    if (!clip) {
        Log::Error("key : {0}に対応するSEがカタログにありません", boost::describe::enum_to_string(key, "?"));
        return nullptr;
    }

    auto& queue = m_SEQueueDicitionary[key];
    // Voices that have ended or are about to be destroyed must not count against the limit, nor be
    // picked for a restart.
    std::erase_if(queue, [](const auto& voice) { return !voice || voice->GetNode().IsDestroyPending(); });
    AudioSource* voice = nullptr;
    // With a limit of 3, the first three overlapping plays each get a new voice. A fourth takes
    // over the oldest if forced and otherwise gives null.
    if (std::ssize(queue) < entry->second.duplicateCount) {
        voice = &SceneManager::Instance().Root().AddChild("SE").Add<AudioSource>();
        voice->Life().Spawn(RemoveWhenSilent(voice));
    } else if (forcePlay) {
        // The reused voice still has its removal task from when it was created, so none is spawned
        // here.
        voice = queue.front().Get();
        queue.pop_front();
    } else {
        return nullptr;
    }
    voice->outputAudioMixerGroup = entry->second.mixerGroup;
    voice->SetVolume(volume);
    voice->Play(*clip);
    // A new or restarted voice goes to the back, which keeps the oldest start at the front.
    queue.emplace_back(voice);
    return voice;
}

} // namespace Torv::Audio
