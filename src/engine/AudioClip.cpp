// AudioClip: validated PCM samples.
#include "engine/AudioClip.h"

#include <stdexcept>

namespace Engine {

// Checks the format once at construction, so the frame count and length can divide by channels and
// rate without guarding against zero.
AudioClip::AudioClip(std::string name, int sampleRate, int channels,
                     std::vector<std::int16_t> samples)
    : _name(std::move(name)),
      _sampleRate(sampleRate),
      _channels(channels),
      _samples(std::move(samples)) {
    // Channels are checked before the remainder, so it never divides by 0; three stereo samples
    // throw, while an empty list passes.
    if (_sampleRate <= 0 || (_channels != 1 && _channels != 2) ||
        _samples.size() % static_cast<std::size_t>(_channels) != 0) {
        throw std::invalid_argument("audio clip " + _name + ": bad format");
    }
}

float AudioClip::LengthSeconds() const {
    return static_cast<float>(FrameCount()) / static_cast<float>(_sampleRate);
}

}  // namespace Engine
