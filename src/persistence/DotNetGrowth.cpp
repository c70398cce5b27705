// DotNetGrowth: .NET's List and Dictionary growth rules.
#include "persistence/DotNetGrowth.h"

#include <array>

namespace Persistence {

namespace {

// The bucket-count primes of .NET's hash tables, and its rule for sizes beyond them.
bool IsPrime(std::int64_t candidate) {
    if (candidate % 2 == 0) {
        return candidate == 2;
    }
    // Trial division by odd numbers up to the square root; a larger factor would pair with a
    // smaller one already tried.
    for (std::int64_t divisor = 3; divisor * divisor <= candidate; divisor += 2) {
        if (candidate % divisor == 0) {
            return false;
        }
    }
    return true;
}

// Returns the smallest table prime not below `min`; past the last entry it searches upwards.
std::int64_t GetPrime(std::int64_t min) {
    static constexpr std::array<std::int32_t, 72> PRIMES = {
        3,       7,       11,      17,      23,      29,      37,      47,      59,
        71,      89,      107,     131,     163,     197,     239,     293,     353,
        431,     521,     631,     761,     919,     1103,    1327,    1597,    1931,
        2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
        12143,   14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,
        62851,   75431,   90523,   108631,  130363,  156437,  187751,  225307,  270371,
        324449,  389357,  467237,  560689,  672827,  807403,  968897,  1162687, 1395263,
        1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};
    for (const std::int32_t prime : PRIMES) {
        if (prime >= min) {
            return prime;
        }
    }
    // Setting the low bit starts at an odd number, and steps of 2 keep it odd. Primes one above a
    // multiple of 101 are passed over.
    for (std::int64_t candidate = min | 1;; candidate += 2) {
        if (IsPrime(candidate) && (candidate - 1) % 101 != 0) {
            return candidate;
        }
    }
}

}  // namespace

// Doubles from 4 as adding items one by one would: 4 items give 4, 5 give 8, 9 give 16.
std::int32_t DotNetGrowth::ListCapacity(std::size_t count) {
    if (count == 0) {
        return 0;
    }
    std::size_t capacity = 4;
    while (capacity < count) {
        capacity *= 2;
    }
    return static_cast<std::int32_t>(capacity);
}

// Replays insertions into a dictionary that starts without a preset capacity, giving sizes 3, 7,
// 17, 37 and so on.
std::int32_t DotNetGrowth::DictionaryBuckets(std::size_t count) {
    if (count == 0) {
        return 0;
    }
    std::int64_t size = GetPrime(0);
    for (std::size_t held = 0; held < count; ++held) {
        // Growth comes only when an entry arrives at a full table: 3 entries stay at 3, while the
        // fourth asks for a prime of at least 6 and gets 7.
        if (static_cast<std::int64_t>(held) == size) {
            size = GetPrime(2 * size);
        }
    }
    return static_cast<std::int32_t>(size);
}

}  // namespace Persistence
