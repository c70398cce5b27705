// From the synthesiser's floats to the shipped 16-bit samples, and the levels of a finished
// sound: its peak and RMS in decibels of full scale, and its length.
#pragma once

#include <cstdint>
#include <vector>

#include "synth/SampleBuffer.h"

namespace Synth {

struct Levels {
    double peakDecibels;
    double rmsDecibels;
    double seconds;
};

class Mastering {
public:
    static constexpr double FULL_SCALE = 32768.0;

    // Scales the sound so its peak sits at `peakDecibels` (below 0: nothing clips) and rounds
    // it to 16-bit samples.
    static std::vector<std::int16_t> ToPeak(const SampleBuffer& sound, double peakDecibels);
    // The levels of 16-bit mono or interleaved samples; silence reads as -inf dB.
    static Levels Measure(const std::vector<std::int16_t>& samples, int sampleRate, int channels);
    static double Decibels(double linear);
};

}  // namespace Synth
