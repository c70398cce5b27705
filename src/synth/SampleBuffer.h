// One channel of sound being made, as floats at the synthesiser's rate (1.0 full scale). Notes
// are rendered into their own buffers and mixed into a longer one at a time; a loop mixes with
// wrap-around, so a tail that runs past its end sounds again at its start.
#pragma once

#include <cstddef>
#include <vector>

namespace Synth {

class SampleBuffer {
public:
    static constexpr int SAMPLE_RATE = 44100;

    // Silence lasting `seconds` (rounded to whole frames).
    explicit SampleBuffer(double seconds);

    std::size_t Frames() const { return _samples.size(); }
    double Seconds() const { return static_cast<double>(Frames()) / SAMPLE_RATE; }
    static double TimeOf(std::size_t frame) { return static_cast<double>(frame) / SAMPLE_RATE; }
    static std::size_t FrameOf(double seconds);

    float& operator[](std::size_t frame) { return _samples[frame]; }
    float operator[](std::size_t frame) const { return _samples[frame]; }
    std::vector<float>& Samples() { return _samples; }
    const std::vector<float>& Samples() const { return _samples; }

    // Adds `other` × `gain` from `atSeconds` on. What runs past the end is dropped, or, with
    // `wrap`, continues from the start.
    void Mix(const SampleBuffer& other, double atSeconds, float gain, bool wrap = false);
    // The largest magnitude of any sample.
    float Peak() const;

private:
    std::vector<float> _samples;
};

}  // namespace Synth
