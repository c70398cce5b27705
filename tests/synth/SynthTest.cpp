// The synthesiser's building blocks: a loop's wrap-around mixing, and mastering to a peak
// with the meter that reports the shipped levels.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "synth/Mastering.h"
#include "synth/SampleBuffer.h"

using Synth::SampleBuffer;

namespace {

// Uses signals simple enough to work out by hand: constant buffers show which frames a mix
// touched, and a sine, a square wave and silence have known peak and RMS levels. Frames converts
// its count to the seconds that SampleBuffer takes, then fills however many frames the buffer
// really has.
SampleBuffer Frames(std::size_t count, float value) {
    SampleBuffer buffer(static_cast<double>(count) / SampleBuffer::SAMPLE_RATE);
    for (std::size_t i = 0; i < buffer.Frames(); ++i) {
        buffer[i] = value;
    }
    return buffer;
}

}  // namespace

TEST(SampleBuffer, ALoopWrapsWhatRunsPastItsEndAndStartsBeforeItsStart) {
    struct Case {
        const char* name;
        double atFrames;  // where a note of 4 frames starts in a loop of 10
        bool wrap;
        std::vector<float> expected;
    };
    // A note at 8 covers frames 8 to 11, and 10 and 11 come round to 0 and 1. A start of -1 lands
    // on 9, 0, 1 and 2, and 12 becomes 2.
    const Case cases[] = {
        {"inside", 2, true, {0, 0, 1, 1, 1, 1, 0, 0, 0, 0}},
        {"past the end, wrapped", 8, true, {1, 1, 0, 0, 0, 0, 0, 0, 1, 1}},
        {"past the end, dropped", 8, false, {0, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
        {"before the start", -1, true, {1, 1, 1, 0, 0, 0, 0, 0, 0, 1}},
        {"a whole loop later", 12, true, {0, 0, 1, 1, 1, 1, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SampleBuffer loop = Frames(10, 0.0f);
        // 0.5 times a gain of 2 is exactly 1, so the floats can be compared for equality.
        loop.Mix(Frames(4, 0.5f), c.atFrames / SampleBuffer::SAMPLE_RATE, 2.0f, c.wrap);
        EXPECT_EQ(loop.Samples(), c.expected) << c.name;
    }
}

// The sine runs for 441 whole cycles, so its RMS is not skewed by a partial one.
TEST(Mastering, ThePeakLandsWhereAskedAndTheMeterReadsKnownWaves) {
    SampleBuffer sine(1.0);
    for (std::size_t i = 0; i < sine.Frames(); ++i) {
        sine[i] = 0.3f * static_cast<float>(
                             std::sin(2.0 * std::numbers::pi * 441.0 * SampleBuffer::TimeOf(i)));
    }
    const auto samples = Synth::Mastering::ToPeak(sine, -6.0);
    const Synth::Levels levels = Synth::Mastering::Measure(samples, SampleBuffer::SAMPLE_RATE, 1);
    EXPECT_NEAR(levels.peakDecibels, -6.0, 0.01);
    EXPECT_NEAR(levels.rmsDecibels, -6.0 - 3.01, 0.02);  // a sine's RMS is its peak / sqrt 2
    EXPECT_NEAR(levels.seconds, 1.0, 1e-9);

    const std::vector<std::int16_t> square{32767, -32768, 32767, -32768};
    // Four samples in two channels are two frames, which last one second at a rate of 2.
    const Synth::Levels full = Synth::Mastering::Measure(square, 2, 2);
    EXPECT_NEAR(full.peakDecibels, 0.0, 0.01);
    EXPECT_NEAR(full.rmsDecibels, 0.0, 0.01);
    EXPECT_DOUBLE_EQ(full.seconds, 1.0);
    // Silence has no finite level in decibels.
    EXPECT_TRUE(std::isinf(Synth::Mastering::Measure({0, 0}, 1, 1).rmsDecibels));
}
