// How .NET's collections grow as items are added one by one: what a List<T> reserves and how
// many buckets a Dictionary<TKey, TValue> holds. A file that records them says the same as a
// file .NET writes for the same items only when these follow .NET's own rules.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Persistence {

class DotNetGrowth {
public:
    // The capacity of a List<T> after `count` Adds into a new one: 0, then 4, then doubling.
    static std::int32_t ListCapacity(std::size_t count);
    // The bucket count of a Dictionary after `count` Adds into a new one.
    static std::int32_t DictionaryBuckets(std::size_t count);
};

}  // namespace Persistence
