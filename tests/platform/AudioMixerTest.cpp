/*
 * Checks how the mixer treats files it cannot play and a missing sound card, then measures the
 * baked sounds themselves. Sound loads a file through SDL_mixer and keeps its samples; Peak, Rms
 * and Loudness turn them into decibels below full scale. SDL_mixer converts a file to the format
 * of the open device, so an AudioMixer has to exist before a Sound is loaded, even where the test
 * does not use it further.
 */
#include "engine/platform/AudioMixer.h"
#include "engine/runtime/Paths.h"
#include "engine/runtime/TempFolder.h"
#include "support/LogCapture.h"

#include <SDL_mixer.h>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <span>

namespace Torv {
namespace {

TEST(AudioMixerTest, BadSoundsAreLoggedOnceByAddressAndPlayNothing) {
    const TempFolder folder;
    // The right signature with nothing usable after it, so these fail in decoding, while the
    // missing files fail in opening.
    std::ofstream(folder.Path() / "Broken.wav") << "RIFF and no more";
    std::ofstream(folder.Path() / "Broken.ogg") << "OggS and no more";
    AudioMixer mixer(folder.Path());
    ASSERT_TRUE(mixer.HasDevice());
    for (const std::string address : {"Missing.wav", "Broken.wav", "Missing.ogg", "Broken.ogg"}) {
        const LogCapture log;
        EXPECT_FALSE(mixer.Load(address)) << address;
        EXPECT_FALSE(mixer.Load(address)) << address;
        EXPECT_EQ(mixer.Play({address, 1}, address.ends_with(".ogg"), 1), nullptr) << address;
        // Two loads and a play leave one error together: the failure is remembered for the
        // address.
        ASSERT_EQ(log.Errors().size(), 1u) << address;
        EXPECT_NE(log.Errors()[0].find(address), std::string::npos);
    }
}

TEST(AudioMixerTest, WithoutASoundCardEverySoundLoadsAndNothingSounds) {
    const TempFolder folder;
    const std::string driver = std::getenv("SDL_AUDIODRIVER");
    // A driver name SDL does not know makes opening the device fail. The old name is put back as
    // soon as the mixer is built, since later tests in this process need a device.
    setenv("SDL_AUDIODRIVER", "absent", 1);
    const LogCapture log;
    AudioMixer mixer(folder.Path());
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);

    EXPECT_FALSE(mixer.HasDevice());
    EXPECT_EQ(log.Warnings().size(), 1u);
    // Without a device even a missing file counts as loaded, so a caller that waits for its sounds
    // can go on.
    EXPECT_TRUE(mixer.Load("Missing.wav"));
    EXPECT_EQ(mixer.Play({"Missing.ogg", 1}, true, 1), nullptr);
    mixer.SetParameter("MasterVolume", 0);
    EXPECT_TRUE(log.Errors().empty());
}

/// A baked sound as the mixer hears it: 16-bit stereo at 44.1 kHz.
struct Sound {
    explicit Sound(const std::filesystem::path& file) {
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        // A file that does not load leaves samples empty, which makes Seconds return 0 and the
        // checks on length fail.
        if (!chunk)
            return;
        const auto* first = reinterpret_cast<const Sint16*>(chunk->abuf);
        // alen counts bytes, two for each sample. The samples are copied because the chunk is
        // freed next.
        samples.assign(first, first + chunk->alen / sizeof(Sint16));
        Mix_FreeChunk(chunk);
    }

    // Left and right samples alternate, so one second is 2 * 44100 = 88200 of them.
    float Seconds() const { return static_cast<float>(samples.size()) / 2 / 44100; }
    std::span<const Sint16> Span(float from, float seconds) const {
        // The time is cut to whole frames before it is doubled, so a span starts on a left sample:
        // 0.5 s gives frame 22050 and index 44100. A negative start counts as 0, and a span past
        // the end comes out shorter or empty.
        const auto begin = std::min(samples.size(), static_cast<std::size_t>(std::max(from, 0.0f) * 44100) * 2);
        return std::span(samples).subspan(begin, std::min(samples.size() - begin, std::size_t(seconds * 44100) * 2));
    }

    std::vector<Sint16> samples;
};

float Decibels(double amplitude) {
    // Full scale is 0 dB and half of it, 16384, about -6 dB. The floor of 1e-9 keeps the logarithm
    // finite: silence gives -180 dB.
    return static_cast<float>(20 * std::log10(std::max(amplitude / 32768, 1e-9)));
}

float Peak(std::span<const Sint16> samples) {
    int peak = 0;
    for (const Sint16 sample : samples)
        peak = std::max(peak, std::abs(int{sample}));
    return Decibels(peak);
}

float Rms(std::span<const Sint16> samples) {
    double sum = 0;
    for (const Sint16 sample : samples)
        sum += static_cast<double>(sample) * sample;
    // The divisor is at least 1, so an empty span gives -180 dB instead of a division by zero.
    return Decibels(std::sqrt(sum / static_cast<double>(std::max<std::size_t>(samples.size(), 1))));
}

/// The level of the part that sounds: 50 ms windows above -50 dB.
float Loudness(const Sound& sound) {
    double sum = 0;
    int windows = 0;
    for (float at = 0; at + 0.05f <= sound.Seconds(); at += 0.05f)
        if (const float level = Rms(sound.Span(at, 0.05f)); level > -50) {
            // Decibels cannot be averaged directly, so the powers are: -10 dB and -20 dB give (0.1
            // + 0.01) / 2 = 0.055, which is about -12.6 dB. Quiet windows are skipped so that a
            // long fade does not make a sound count as soft.
            sum += std::pow(10.0, level / 10);
            ++windows;
        }
    return windows ? static_cast<float>(10 * std::log10(sum / windows)) : -180;
}

TEST(BakedSoundTest, EffectsAreShortAudibleUnclippedAndTheCommonOnesTheSoftest) {
    const AudioMixer mixer(AssetRoot());
    ASSERT_TRUE(mixer.HasDevice());
    std::map<std::string, float> loudness;
    for (const auto& entry : std::filesystem::directory_iterator(AssetRoot() / "Audio/SE")) {
        const std::string name = entry.path().stem();
        const Sound sound(entry.path());
        EXPECT_GT(sound.Seconds(), 0.05f) << name;
        EXPECT_LT(sound.Seconds(), 2) << name;
        EXPECT_LT(Peak(sound.samples), -3) << name;
        EXPECT_GT(Peak(sound.samples), -40) << name;
        // The first 30 ms must come within 20 dB of the loudest point, or the effect would lag
        // behind what sets it off.
        EXPECT_GT(Peak(sound.Span(0, 0.03f)), Peak(sound.samples) - 20) << name << " starts late";
        // The last 2 ms must have faded out, because a wave that stops at full swing is heard as a
        // click.
        EXPECT_LT(Rms(sound.Span(sound.Seconds() - 0.002f, 0.002f)), -55) << name << " is cut off";
        loudness[name] = Loudness(sound);
    }
    ASSERT_GE(loudness.size(), 33u);

    std::vector<float> levels;
    for (const auto& [name, level] : loudness)
        levels.push_back(level);
    // Puts the middle element in its sorted place without sorting the rest; with 33 effects that
    // is index 16.
    std::ranges::nth_element(levels, levels.begin() + std::ssize(levels) / 2);
    const float median = levels[levels.size() / 2];
    for (const char* often : {"GetCoin", "WorkStart", "TileFocus", "ButtonFocus", "UseFacilityAbility", "DialogueBlip"})
        EXPECT_LT(loudness[often], median - 3) << often;
    EXPECT_LT(loudness["GetCoin"], loudness["GetCoin2"]);
    EXPECT_LT(loudness["GetCoin2"], loudness["GetCoin3"]);
    EXPECT_LT(loudness["GetCoin3"], loudness["GetCoin4"]);
}

TEST(BakedSoundTest, MusicLastsAndLoopsWithoutAGapOrAClick) {
    const AudioMixer mixer(AssetRoot());
    for (const auto& [name, seconds] : {std::pair{"Main", 60.0f}, {"Shop", 30.0f}}) {
        const Sound music(AssetRoot() / "Audio/BGM" / (std::string(name) + ".ogg"));
        // The seam check below reads the first and last two samples, so an empty track has to stop
        // the test here.
        ASSERT_FALSE(music.samples.empty()) << name;
        EXPECT_GE(music.Seconds(), seconds) << name;
        EXPECT_LT(Peak(music.samples), -3) << name;
        EXPECT_GT(Loudness(music), -35) << name;
        EXPECT_GT(Rms(music.Span(0, 0.05f)), -50) << name << " starts with a gap";
        EXPECT_GT(Rms(music.Span(music.Seconds() - 0.05f, 0.05f)), -50) << name << " ends with a gap";
        // Across the seam the wave moves no further than it does between most neighbouring samples.
        std::vector<int> steps;
        // Two back is the previous sample of the same speaker; the direct neighbour belongs to the
        // other one.
        for (std::size_t i = 2; i < music.samples.size(); ++i)
            steps.push_back(std::abs(music.samples[i] - music.samples[i - 2]));
        std::ranges::nth_element(steps, steps.begin() + std::ssize(steps) * 99 / 100);
        // The step that 99 in 100 do not exceed, used as the limit for the jump from the last
        // frame to the first.
        const int usual = steps[steps.size() * 99 / 100];
        for (std::size_t speaker = 0; speaker < 2; ++speaker)
            EXPECT_LE(std::abs(music.samples[speaker] - music.samples[music.samples.size() - 2 + speaker]), usual)
                << name;
    }
}

} // namespace
} // namespace Torv
