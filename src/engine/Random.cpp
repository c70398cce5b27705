// Random: PCG32 (XSH RR) with unbiased bounded integers.
#include "engine/Random.h"

#include <utility>

namespace Engine {

namespace {
// Steps a 64-bit state by a multiply and an add, and scrambles each old state into 32 output bits.
// The integer and float methods all draw from NextUInt32, so repeating a run takes the same seed
// and the same calls in the same order. Below may use more than one draw for a result.
constexpr std::uint64_t MULTIPLIER = 6364136223846793005ULL;
constexpr std::uint64_t INCREMENT = 1442695040888963407ULL;
constexpr std::uint64_t TWO_POW_32 = 1ULL << 32;
// 24 random bits fill a float's mantissa exactly.
constexpr std::uint32_t FLOAT_BITS_MAX = (1U << 24) - 1U;
}  // namespace

Random::Random(std::uint64_t seed) {
    Reseed(seed);
}

void Random::Reseed(std::uint64_t seed) {
    // Clearing the state first makes the result depend on the seed alone, not on earlier draws.
    _state = 0;
    NextUInt32();
    _state += seed;
    NextUInt32();
}

std::uint32_t Random::NextUInt32() {
    const std::uint64_t old = _state;
    _state = old * MULTIPLIER + INCREMENT;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rotation = static_cast<std::uint32_t>(old >> 59U);
    // The mask keeps the shift below 32 when rotation is 0; shifting by 32 would be undefined.
    return (xorShifted >> rotation) | (xorShifted << ((32U - rotation) & 31U));
}

std::uint64_t Random::Below(std::uint64_t span) {
    if (span >= TWO_POW_32) {
        return NextUInt32();
    }
    // Reject the low values that would make some results one draw more likely.
    const std::uint64_t threshold = (TWO_POW_32 - span) % span;
    for (;;) {
        const std::uint64_t draw = NextUInt32();
        // For span 10 the threshold is 6: dropping draws 0 to 5 leaves 4294967290 values, an exact
        // multiple of 10.
        if (draw >= threshold) {
            return draw % span;
        }
    }
}

int Random::Index(int count) {
    if (count <= 0) {
        return 0;
    }
    return static_cast<int>(Below(static_cast<std::uint64_t>(count)));
}

int Random::RangeInclusive(int min, int max) {
    if (max < min) {
        std::swap(min, max);
    }
    // Widening before subtracting avoids int overflow: the full int range gives a span of 2^32. A
    // range of 1 to 6 gives 6.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1U;
    return static_cast<int>(static_cast<std::int64_t>(min) +
                            static_cast<std::int64_t>(Below(span)));
}

float Random::Value() {
    // Dividing by the largest 24-bit value, not by 2^24, is what lets the result reach exactly 1.
    return static_cast<float>(NextUInt32() >> 8U) / static_cast<float>(FLOAT_BITS_MAX);
}

float Random::RangeInclusive(float min, float max) {
    if (max < min) {
        std::swap(min, max);
    }
    const float value = min + (max - min) * Value();
    return value < max ? value : max;  // rounding must not step past the bound
}

}  // namespace Engine
