// The one seeded random generator of a running game (PCG32: the same seed gives the same
// numbers on every platform and standard library).
#pragma once

#include <cstdint>

namespace Engine {

class Random {
public:
    static constexpr std::uint64_t DEFAULT_SEED = 0x853c49e6748fea9bULL;

    explicit Random(std::uint64_t seed = DEFAULT_SEED);
    void Reseed(std::uint64_t seed);

    // A uniform integer in [0, count), the upper bound excluded; 0 when count <= 0.
    int Index(int count);
    // A uniform integer from `min` to `max`, both included (the bounds may come in any order).
    int RangeInclusive(int min, int max);
    // A uniform float from `min` to `max`, both included (the bounds may come in any order).
    float RangeInclusive(float min, float max);
    // A uniform float in [0, 1], both included.
    float Value();
    std::uint32_t NextUInt32();

private:
    // A uniform integer in [0, span), span in [1, 2^32].
    std::uint64_t Below(std::uint64_t span);

    std::uint64_t _state = 0;
};

}  // namespace Engine
