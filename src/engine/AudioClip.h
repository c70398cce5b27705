// A sound held in memory as 16-bit PCM, interleaved when it has two channels: its samples and a
// name to report it by. Our sounds are synthesised at build time and read from WAVE files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class AudioClip {
public:
    // `channels` is 1 or 2; `samples` holds frames × channels values.
    AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);

    const std::string& Name() const { return _name; }
    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    const std::vector<std::int16_t>& Samples() const { return _samples; }
    std::size_t FrameCount() const { return _samples.size() / static_cast<std::size_t>(_channels); }
    float LengthSeconds() const;

private:
    std::string _name;
    int _sampleRate;
    int _channels;
    std::vector<std::int16_t> _samples;
};

}  // namespace Engine
