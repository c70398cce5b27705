// Mastering: peak normalisation, rounding, and the level meter.
#include "synth/Mastering.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Synth {

// Turns float sound into 16-bit samples at a chosen peak, and reads levels back from such samples.
// ToPeak finds the largest magnitude and applies one gain to the whole sound, which keeps its
// inner balance. Measure works on the finished integers, so its figures include the rounding.
std::vector<std::int16_t> Mastering::ToPeak(const SampleBuffer& sound, double peakDecibels) {
    const float peak = sound.Peak();
    const double target = std::pow(10.0, peakDecibels / 20.0) * (FULL_SCALE - 1.0);
    // Silence has no peak to divide by and stays zero. At -1 dB the target is about 29203.6, so a
    // peak of 0.5 gives a scale near 58407.
    const double scale = peak > 0.0f ? target / peak : 0.0;
    std::vector<std::int16_t> out(sound.Frames());
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double value = std::round(sound[i] * scale);
        out[i] = static_cast<std::int16_t>(std::clamp(value, -FULL_SCALE, FULL_SCALE - 1.0));
    }
    return out;
}

Levels Mastering::Measure(const std::vector<std::int16_t>& samples, int sampleRate, int channels) {
    double peak = 0.0;
    double squares = 0.0;
    for (const std::int16_t sample : samples) {
        const double value = static_cast<double>(sample) / FULL_SCALE;
        peak = std::max(peak, std::fabs(value));
        squares += value * value;
    }
    const double rms =
        samples.empty() ? 0.0 : std::sqrt(squares / static_cast<double>(samples.size()));
    // Interleaved channels share the count: 88200 stereo samples at 44100 Hz last one second.
    const double frames = static_cast<double>(samples.size()) / std::max(channels, 1);
    return {Decibels(peak), Decibels(rms), frames / sampleRate};
}

double Mastering::Decibels(double linear) {
    return linear > 0.0 ? 20.0 * std::log10(linear) : -std::numeric_limits<double>::infinity();
}

}  // namespace Synth
