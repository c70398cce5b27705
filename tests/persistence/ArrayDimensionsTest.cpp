// ArrayDimensions: one dimension held in place, more on the heap, copies independent.
#include "persistence/ArrayDimensions.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace Persistence {
namespace {

// Checks ArrayDimensions by filling it to several ranks, reading it back through its iterators,
// then copying, changing and moving it. Values turns the contents into a plain vector for
// comparison.
std::vector<std::int32_t> Values(const ArrayDimensions& dimensions) {
    return {dimensions.begin(), dimensions.end()};
}

TEST(ArrayDimensions, HoldsAnyRankAndCopiesAreIndependent) {
    const std::vector<std::vector<std::int32_t>> cases = {{}, {7}, {2, 3}, {4, -1, 9, 0}};
    for (const auto& values : cases) {
        SCOPED_TRACE(values.size());
        ArrayDimensions dimensions;
        dimensions.resize(values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            dimensions[i] = values[i];
        }
        EXPECT_EQ(Values(dimensions), values);
        EXPECT_EQ(dimensions.empty(), values.empty());

        ArrayDimensions copy = dimensions;
        EXPECT_EQ(copy, dimensions);
        // Changing the copy and rereading the source shows that they share no storage. Rank 0 has
        // no element to change, so it skips this step.
        if (!values.empty()) {
            copy[0] += 1;
            EXPECT_FALSE(copy == dimensions);
            EXPECT_EQ(Values(dimensions), values);
        }
        copy = dimensions;
        const ArrayDimensions moved = std::move(copy);
        EXPECT_EQ(Values(moved), values);
    }
    // The rank counts in equality, even when the extra dimension is 0.
    EXPECT_FALSE((ArrayDimensions{1, 2}) == (ArrayDimensions{1, 2, 0}));
}

}  // namespace
}  // namespace Persistence
