// Sources, mixer groups and their "Volume" in decibels, heard through the recording backend.
#include "engine/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/AudioMixer.h"
#include "engine/AudioMixerGroup.h"
#include "engine/headless/RecordingAudioBackend.h"
#include "engine/sdl/SdlMixerBackend.h"

namespace {

using Engine::AudioClip;
using Engine::AudioMixer;
using Engine::AudioSource;
using Engine::RecordingAudioBackend;

// Plays generated tones through a backend that records each start and the current gain of each
// voice, so volume and overlap can be checked without listening. A voice's gain is the source's
// volume times the one-shot's scale times the mixer's linear gain, and later changes to the mixer
// reach voices already sounding. Tone makes mono clips of a chosen length, which the tests time
// against Advance. The last test runs a source on the SDL backend instead.
std::shared_ptr<const AudioClip> Tone(const std::string& name, float seconds) {
    const int rate = 8000;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(8000.0 * std::sin(0.3 * static_cast<double>(i)));
    }
    return std::make_shared<AudioClip>(name, rate, 1, std::move(samples));
}

TEST(AudioMixer, VolumeInDecibelsBecomesALinearGain) {
    struct Case {
        float decibels;
        float gain;
    };
    // The gain is 10^(dB/20), so -20 gives 0.1. From -80 down it is silence, and above 0 it is
    // capped: +6 would otherwise give about 2.
    const Case cases[] = {{0.0f, 1.0f},   {-6.0206f, 0.5f}, {-20.0f, 0.1f},
                          {-80.0f, 0.0f}, {-120.0f, 0.0f},  {6.0f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decibels);
        EXPECT_NEAR(AudioMixer::DecibelsToGain(c.decibels), c.gain, 1e-4f);
    }
    // A NaN gain would spread through every product it enters, so it becomes silence.
    EXPECT_EQ(AudioMixer::DecibelsToGain(std::nanf("")), 0.0f);
}

TEST(AudioMixer, SwitchingVolumeOffAndOnReachesWhatIsAlreadyPlaying) {
    RecordingAudioBackend backend;
    AudioMixer mixer("Music");
    auto& group = mixer.AddGroup("Master");
    AudioSource music(backend);
    music.SetClip(Tone("theme", 2.0f));
    music.SetLoop(true);
    music.SetVolume(0.16f);
    music.SetOutput(&group);
    music.Play();
    ASSERT_EQ(backend.PlayedClips().size(), 1u);
    EXPECT_TRUE(backend.PlayedClips()[0].loop);
    EXPECT_FLOAT_EQ(backend.PlayedClips()[0].gain, 0.16f);

    float volume = 1.0f;
    EXPECT_FALSE(mixer.GetFloat(AudioMixer::VOLUME, volume));  // never exposed yet
    mixer.SetFloat(AudioMixer::VOLUME, -80.0f);
    ASSERT_TRUE(mixer.GetFloat(AudioMixer::VOLUME, volume));
    EXPECT_EQ(volume, -80.0f);
    // Voices are numbered from 1 in the order they start, while PlayedClips is indexed from 0.
    EXPECT_EQ(backend.GainOf(1), 0.0f);  // silent, yet still playing
    EXPECT_TRUE(music.IsPlaying());
    // Ten seconds is five times the clip's length, so a voice that did not loop would have ended.
    backend.Advance(10.0f);
    EXPECT_TRUE(music.IsPlaying());  // the loop goes on

    mixer.SetFloat(AudioMixer::VOLUME, 0.0f);
    // The source's own 0.16 survived the silence, since the mixer's gain multiplies it and does
    // not replace it.
    EXPECT_FLOAT_EQ(backend.GainOf(1), 0.16f);
    music.SetVolume(0.0f);
    EXPECT_EQ(backend.GainOf(1), 0.0f);
}

TEST(AudioSource, OneShotsOverlapEachOtherAndTheSourcesClip) {
    RecordingAudioBackend backend;
    AudioMixer mixer("UI");
    AudioSource source(backend);
    source.SetOutput(&mixer.AddGroup("Master"));
    source.SetVolume(0.5f);
    const auto shot = Tone("shot", 0.5f);
    const auto blowUp = Tone("blow up", 1.0f);

    source.PlayOneShot(shot);
    source.PlayOneShot(shot);
    // The second argument scales the source's volume: 0.5 x 0.5 = 0.25.
    source.PlayOneShot(blowUp, 0.5f);
    EXPECT_EQ(backend.LiveVoices(), 3);
    ASSERT_EQ(backend.PlayedClips().size(), 3u);
    EXPECT_EQ(backend.PlayedClips()[2].clip, "blow up");
    EXPECT_FLOAT_EQ(backend.PlayedClips()[2].gain, 0.25f);

    backend.Advance(0.6f);  // both shots are over, the blow-up still sounds
    EXPECT_EQ(backend.LiveVoices(), 1);
    EXPECT_TRUE(source.IsPlaying());
    mixer.SetFloat(AudioMixer::VOLUME, -80.0f);
    EXPECT_EQ(backend.GainOf(3), 0.0f);
    // 1.1 s in total, past the 1 s blow-up.
    backend.Advance(0.5f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, PlayRestartsTheClipButLeavesOneShotsAndStopEndsAll) {
    RecordingAudioBackend backend;
    AudioSource source(backend);
    source.SetClip(Tone("theme", 1.0f));
    source.PlayOneShot(Tone("coin", 1.0f));
    source.Play();
    source.Play();
    // The second Play replaced the first theme; had they overlapped there would be three voices.
    EXPECT_EQ(backend.LiveVoices(), 2);  // one theme, one coin
    source.Stop();
    EXPECT_EQ(backend.LiveVoices(), 0);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, ASourceOutlivingItsMixerPlaysUnrouted) {
    RecordingAudioBackend backend;
    // Declared outside the block so that the mixer and its group are destroyed first.
    AudioSource source(backend);
    {
        AudioMixer mixer("UI");
        source.SetOutput(&mixer.AddGroup("Master"));
        // Muting before the mixer goes makes the check below telling: a leftover gain would give
        // 0, not 1.
        mixer.SetFloat(AudioMixer::VOLUME, -80.0f);
    }
    EXPECT_EQ(source.Output(), nullptr);
    source.PlayOneShot(Tone("coin", 0.1f));
    EXPECT_FLOAT_EQ(backend.PlayedClips().back().gain, 1.0f);
}

TEST(SdlMixerBackend, PlaysOnTheDummyDeviceOrRunsSilentSayingSoOnce) {
    // Declared before the backend, whose callback holds a reference to it.
    std::vector<std::string> lines;
    Engine::SdlMixerBackend backend([&lines](const std::string& line) { lines.push_back(line); });
    AudioSource source(backend);
    const auto clip = Tone("coin", 0.5f);
    for (int i = 0; i < 40; ++i) {  // more than the mixer's first set of channels
        source.PlayOneShot(clip);
    }
    // Whether a device opens depends on the machine, so either outcome passes with its own
    // expectations.
    if (backend.HasDevice()) {
        EXPECT_TRUE(lines.empty());
        EXPECT_TRUE(source.IsPlaying());
        source.Stop();
        EXPECT_FALSE(source.IsPlaying());
    } else {
        // Forty plays were requested, yet the missing device is reported once.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("silent"), std::string::npos);
        EXPECT_FALSE(source.IsPlaying());
    }
}

}  // namespace
