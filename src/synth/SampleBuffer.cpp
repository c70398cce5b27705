// SampleBuffer: a float track with plain and wrapped mixing.
#include "synth/SampleBuffer.h"

#include <algorithm>
#include <cmath>

namespace Synth {

// Holds a track of fixed length, silent at first, into which other tracks are added sample by
// sample. Times in seconds become frame numbers by rounding, and a negative time counts as 0
// except in a wrapped mix.
SampleBuffer::SampleBuffer(double seconds) : _samples(FrameOf(seconds), 0.0f) {}

std::size_t SampleBuffer::FrameOf(double seconds) {
    return static_cast<std::size_t>(std::llround(std::max(seconds, 0.0) * SAMPLE_RATE));
}

void SampleBuffer::Mix(const SampleBuffer& other, double atSeconds, float gain, bool wrap) {
    const std::size_t frames = Frames();
    if (frames == 0) {
        return;
    }
    std::size_t at = FrameOf(atSeconds);
    if (wrap) {  // any start, even before 0, lands inside the loop
        const auto length = static_cast<long long>(frames);
        // Works from the raw time because FrameOf would turn a negative one into 0. In a 60 second
        // loop, -1 gives -44100, and adding 2646000 gives frame 2601900.
        const long long start = std::llround(atSeconds * SAMPLE_RATE) % length;
        at = static_cast<std::size_t>(start < 0 ? start + length : start);
    }
    for (std::size_t i = 0; i < other.Frames(); ++i) {
        std::size_t to = at + i;
        if (to >= frames) {
            if (!wrap) {
                break;
            }
            // A remainder, not one subtraction, since `other` may be longer than the whole loop.
            to %= frames;
        }
        _samples[to] += gain * other[i];
    }
}

float SampleBuffer::Peak() const {
    float peak = 0.0f;
    for (const float sample : _samples) {
        peak = std::max(peak, std::fabs(sample));
    }
    return peak;
}

}  // namespace Synth
