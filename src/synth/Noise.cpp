// Noise: xorshift64* scaled to [-1, 1).
#include "synth/Noise.h"

namespace Synth {

// Three xor-shifts step the state, which must not be zero, and the top 53 bits of its product
// become the value.
double Noise::Next() {
    _state ^= _state >> 12;
    _state ^= _state << 25;
    _state ^= _state >> 27;
    const std::uint64_t mixed = _state * 0x2545F4914F6CDD1DULL;
    return static_cast<double>(mixed >> 11) / static_cast<double>(1ULL << 52) - 1.0;
}

}  // namespace Synth
