// White noise from a fixed seed, so every build makes the same sounds.
#pragma once

#include <cstdint>

namespace Synth {

class Noise {
public:
    explicit Noise(std::uint64_t seed) : _state(seed == 0 ? 1 : seed) {}

    // The next value, evenly spread over [-1, 1).
    double Next();

private:
    std::uint64_t _state;
};

}  // namespace Synth
