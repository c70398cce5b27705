// The sound files the build made and the game ships: all seven read, none clips, the effects
// sit well above the music, the music lasts a minute and joins its own start with no click,
// and no effect starts or stops on a step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "core/ILogSink.h"
#include "scene/SoundLibrary.h"
#include "synth/Mastering.h"

namespace {

struct Lines : Core::ILogSink {
    std::vector<std::string> lines;
    void Write(Core::LogLevel, std::string_view line) override { lines.emplace_back(line); }
};

constexpr double HEADROOM_DB = 0.5;  // every peak at least this far under full scale
constexpr double EFFECTS_OVER_MUSIC_DB = 6.0;
constexpr int DEVICE_RATE = 44100;  // played unconverted, so the loop stays exact
constexpr int START = 4;            // an effect's first frames: it rises from silence, not a step
constexpr int END = 64;             // and its last

int Step(std::int16_t a, std::int16_t b) {
    return std::abs(static_cast<int>(a) - static_cast<int>(b));
}

Synth::Levels LevelsOf(const Engine::AudioClip& clip) {
    return Synth::Mastering::Measure(clip.Samples(), clip.SampleRate(), clip.Channels());
}

class ShippedSounds : public testing::Test {
protected:
    Lines sink;
    Core::Log log{sink};
    Scene::SoundLibrary library = Scene::SoundLibrary::Load(OH_TEST_SOUNDS_DIR, log);

    std::vector<std::shared_ptr<const Engine::AudioClip>> Effects() const {
        const auto& c = library.Clips();
        return {c.planetOpen, c.currency, c.upgrade, c.ability, c.shot, c.blowUp};
    }
};

}  // namespace

TEST_F(ShippedSounds, AllReadAndNoneClips) {
    EXPECT_TRUE(sink.lines.empty()) << sink.lines.front();
    auto all = Effects();
    all.push_back(library.Music());
    for (const auto& clip : all) {
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->SampleRate(), DEVICE_RATE) << clip->Name();
        EXPECT_LT(LevelsOf(*clip).peakDecibels, -HEADROOM_DB) << clip->Name();
    }
}

TEST_F(ShippedSounds, EffectsSitAboveTheMusic) {
    const Synth::Levels music = LevelsOf(*library.Music());
    for (const auto& effect : Effects()) {
        ASSERT_TRUE(effect);
        EXPECT_GT(LevelsOf(*effect).rmsDecibels, music.rmsDecibels + EFFECTS_OVER_MUSIC_DB)
            << effect->Name();
        EXPECT_GT(LevelsOf(*effect).peakDecibels, music.peakDecibels) << effect->Name();
    }
}

TEST_F(ShippedSounds, TheMusicLastsAMinuteAndLoopsWithoutAStep) {
    ASSERT_TRUE(library.Music());
    const auto& samples = library.Music()->Samples();
    EXPECT_GE(LevelsOf(*library.Music()).seconds, 60.0);
    // From its last sample back to its first, the wave moves no more than it does anywhere
    // within the loop: a click would be a jump far beyond the largest step of the music.
    int largest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        largest = std::max(largest, Step(samples[i - 1], samples[i]));
    }
    EXPECT_LE(Step(samples.back(), samples.front()), largest / 4);
    EXPECT_LT(std::abs(static_cast<int>(samples.front())), largest / 8)
        << "the first play starts on a step";
}

TEST_F(ShippedSounds, EffectsStartAndEndNearSilence) {
    for (const auto& effect : Effects()) {
        ASSERT_TRUE(effect);
        const auto& samples = effect->Samples();
        ASSERT_GT(samples.size(), static_cast<std::size_t>(START + END));
        const auto quiet = [](std::int16_t s) { return std::abs(static_cast<int>(s)) < 1200; };
        EXPECT_TRUE(std::all_of(samples.begin(), samples.begin() + START, quiet)) << effect->Name();
        EXPECT_TRUE(std::all_of(samples.end() - END, samples.end(), quiet)) << effect->Name();
    }
}
