/*
 * Plays music and effects through AudioManager, then asks SDL_mixer itself what sounds and how
 * loud, so the checks cover what reaches the mixer and not only what the manager stores. Music is
 * read with Mix_VolumeMusic and effects with SoundingVolumes; 128 is full volume. The AudioTest
 * cases run in UiFixture's session, while SilentAudioTest builds its own, because the driver has
 * to be made unusable before the launch.
 */
#include "UiFixture.h"

#include "ui/audio/AudioManager.h"
#include "ui/options/OptionMenu.h"

#include "support/LogCapture.h"

#include <SDL_mixer.h>
#include <boost/mp11/algorithm.hpp>
#include <cstdlib>
#include <set>

namespace Torv {
namespace {

class AudioTest : public Testing::UiFixture {
protected:
    AudioManager& audio = *AudioManager::Instance();
};

/// The mixer's volumes, from 0 to 128, of the channels that sound.
std::multiset<int> SoundingVolumes() {
    // A multiset, because the channel an effect gets does not matter but two voices of equal
    // volume must both count. The argument -1 makes these SDL_mixer calls report a value without
    // changing it.
    std::multiset<int> volumes;
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
        if (Mix_Playing(channel))
            volumes.insert(Mix_Volume(channel, -1));
    return volumes;
}

TEST_F(AudioTest, EveryKeyHasASound) {
    // The keys come from the enum's description, so a described key that lacks a sound fails here
    // by name.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<SEKey>>([&](auto key) {
        const AudioSource* voice = audio.PlaySE(key.value);
        EXPECT_TRUE(voice && voice->IsPlaying()) << key.name;
    });
    EXPECT_TRUE(AudioOutput::Current()->Load(Audio::k_dialogueBlipAddress));
    EXPECT_TRUE(audio.PlayBGM(BGMKey::Shop));
    EXPECT_GE(AudioOutput::Current()->Load("Audio/BGM/Main.ogg")->seconds, 60);
}

TEST_F(AudioTest, TheMixerFollowsTheThreeVolumes) {
    audio.PlayBGM(BGMKey::Main);
    ASSERT_TRUE(Mix_PlayingMusic());
    audio.SetMasterVolume(0.5f);
    audio.SetBGMVolume(0.5f);
    audio.SetSEVolume(0.25f);
    // The music gets 0.5 × 0.5 × 128 = 32, and the effect below starts at 0.5 × 0.25 × 128 = 16.
    EXPECT_EQ(Mix_VolumeMusic(-1), 32);
    audio.PlaySE(SEKey::WaveClear);
    EXPECT_EQ(SoundingVolumes(), (std::multiset{16}));

    // The music follows at once; an effect keeps the volume it started with.
    audio.SetMasterVolume(1);
    audio.SetSEVolume(1);
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
    audio.PlaySE(SEKey::ButtonSelect);
    EXPECT_EQ(SoundingVolumes(), (std::multiset{16, 128}));
    audio.SetBGMVolume(0);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
}

TEST_F(AudioTest, TheOptionsSlidersReachTheMixer) {
    life.Spawn(App::OptionMenu::Instance()->OpenTask());
    Wait(0.4f);
    // Taps the slider's travel at the given fraction of its width. It returns the value the slider
    // then holds, since a tap can land slightly off the fraction and the mixer must match the
    // slider.
    const auto slide = [this](const char* option, float value) {
        Slider& slider = *Find(option).GetInChildren<Slider>();
        const Node& travel = *slider.GetNode().Find("Travel");
        const Rect rect = travel.WorldRect();
        GetEngine().Tap(WorldToScreen({rect.x + value * rect.width, rect.Center().y}));
        return slider.Value();
    };
    audio.PlayBGM(BGMKey::Main);
    const float master = slide("OptionMasterVolume", 0.5f);
    const float music = slide("OptionBGMVolume", 0.25f);
    const float effects = slide("OptionSEVolume", 0.75f);
    EXPECT_NEAR(master * music, 0.125f, 0.01f);
    EXPECT_EQ(Mix_VolumeMusic(-1), RoundToInt(master * music * MIX_MAX_VOLUME));
    audio.PlaySE(SEKey::WaveClear);
    EXPECT_EQ(SoundingVolumes(), (std::multiset{RoundToInt(master * effects * MIX_MAX_VOLUME)}));
}

TEST_F(AudioTest, DuringACrossFadeTheNewMusicSoundsOnAChannel) {
    audio.SetMasterVolume(1);
    audio.SetBGMVolume(1);
    audio.PlayBGM(BGMKey::Main);
    ASSERT_TRUE(audio.PlayBGM(BGMKey::Shop, 0.5f));
    EXPECT_TRUE(Mix_PlayingMusic());
    // The old music still holds SDL_mixer's one music stream, so the new one starts on a channel,
    // silent. After the 0.5 s fade it stays on that channel, at full volume.
    EXPECT_EQ(SoundingVolumes(), (std::multiset{0}));
    Wait(1);
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(SoundingVolumes(), (std::multiset{128}));
}

TEST_F(AudioTest, TheMixersParametersScaleWhatSoundsInDecibels) {
    audio.PlayBGM(BGMKey::Main);
    audio.SetMasterVolume(1);
    audio.SetBGMVolume(1);
    audio.PlaySE(SEKey::WaveClear);
    audio.SetVolume("MasterVolume", 0.75f); // -20 dB
    // -20 dB is a factor of 0.1, and 128 × 0.1 rounds to 13. SDL_mixer's master volume does not
    // touch music, so the music's own volume has to carry the factor too.
    EXPECT_EQ(Mix_MasterVolume(-1), 13);
    EXPECT_EQ(Mix_VolumeMusic(-1), 13);
    audio.SetVolume("MasterVolume", 1);
    audio.SetVolume("SEVolume", -1);
    EXPECT_EQ(SoundingVolumes(), (std::multiset{0}));
    EXPECT_EQ(Mix_VolumeMusic(-1), 128);
    audio.SetVolume("BGMVolume", 0.925f); // -6 dB
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
    // A value above 1 is held at 0 dB, so the effect returns to 128 and no further. The unknown
    // name below changes nothing.
    audio.SetVolume("SEVolume", 2);
    EXPECT_EQ(SoundingVolumes(), (std::multiset{128}));
    EXPECT_EQ(audio.audioMixer().at("SEVolume"), 0);
    audio.SetVolume("Unknown", 0);
    EXPECT_EQ(Mix_MasterVolume(-1), 128);
}

TEST_F(AudioTest, EachKeySoundsInTheMixerGroupOfItsEntry) {
    // Confirm is an effect placed in the BGM group; Payment names no group and follows SEVolume.
    // Muting BGM therefore silences one of the two voices, and muting SE the other.
    Audio::TorvScriptableAudioSetting setting(
        {}, {{SEKey::Confirm, "Audio/SE/Confirm.wav", 1, "BGM"}, {SEKey::Payment, "Audio/SE/Payment.wav"}});
    ASSERT_TRUE(setting.InstantiateSESource(SEKey::Confirm, true, 1));
    ASSERT_TRUE(setting.InstantiateSESource(SEKey::Payment, true, 1));
    EXPECT_EQ(setting.InstantiateSESource(SEKey::GetCoin, true, 1), nullptr) << "a key without an entry, silently";
    EXPECT_EQ(setting.InstantiateBGMSource(BGMKey::Main, 1), nullptr);
    audio.SetVolume("BGMVolume", -1);
    EXPECT_EQ(SoundingVolumes(), (std::multiset{0, 128}));
    audio.SetVolume("SEVolume", -1);
    EXPECT_EQ(SoundingVolumes(), (std::multiset{0, 0}));
}

TEST_F(AudioTest, AKeyIsLimitedPerFrameAndInVoicesAndEachVoiceRemovesItself) {
    const Handle first(audio.PlaySE(SEKey::GetCoin4));
    EXPECT_EQ(audio.PlaySE(SEKey::GetCoin4), nullptr);
    Wait(0.3f);
    const Handle second(audio.PlaySE(SEKey::GetCoin4));
    Wait(0.3f);
    // Two voices of the key sound by now. With false a third is refused; the default call takes
    // over the oldest voice and restarts it. So at the end first, restarted 0.7 s ago, still
    // exists, while second, 1.1 s old, is gone.
    EXPECT_EQ(audio.PlaySE(SEKey::GetCoin4, false), nullptr);
    Wait(0.1f);
    EXPECT_EQ(audio.PlaySE(SEKey::GetCoin4), first.Get());
    Wait(0.7f);
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
}

TEST_F(AudioTest, OnlyTheLastMusicAndSurvivingSoundsOutliveTheScene) {
    const Handle oldMusic(audio.PlayBGM(BGMKey::Main));
    const Handle music(audio.PlayBGM(BGMKey::Shop, 0.5f));
    const Handle ordinary(audio.PlaySE(SEKey::WaveClear));
    const Handle surviving(audio.DontDestroyPlaySE(SEKey::NewRecord));
    ChangeScene();
    EXPECT_FALSE(oldMusic);
    EXPECT_FALSE(ordinary);
    EXPECT_TRUE(surviving);
    ASSERT_TRUE(music);
    EXPECT_FLOAT_EQ(music->Volume(), 0.8f * 0.7f);
}

TEST(SilentAudioTest, WithoutASoundCardTheGamePlaysOnInSilence) {
    const std::string driver = std::getenv("SDL_AUDIODRIVER");
    // The driver's name is needed only while GameSession starts, so it is set just before and put
    // back just after.
    setenv("SDL_AUDIODRIVER", "absent", 1);
    const LogCapture log;
    Testing::GameSession game;
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);

    auto& audio = *AudioManager::Instance();
    EXPECT_TRUE(audio.PlayBGM(BGMKey::Main));
    const Handle voice(audio.PlaySE(SEKey::WaveClear));
    EXPECT_TRUE(voice);
    game.Wait(1);
    EXPECT_FALSE(voice) << "a voice without sound ends at once";
    EXPECT_TRUE(audio.currentBGM());
    // Zero means that no audio device is open.
    EXPECT_FALSE(Mix_QuerySpec(nullptr, nullptr, nullptr));
    EXPECT_TRUE(log.Errors().empty());
}

} // namespace
} // namespace Torv
