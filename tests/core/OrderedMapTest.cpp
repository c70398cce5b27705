// OrderedMap: enumeration follows first insertion, whatever the keys' natural order.
#include "core/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Core::OrderedMap;

TEST(OrderedMap, EnumeratesInFirstInsertionOrderAndUpdatesInPlace) {
    OrderedMap<std::string, float> map;
    map["Wood"] = 1.0f;
    map["Coal"] = 2.0f;
    map["Alpha"] = 3.0f;
    map["Wood"] += 10.0f;  // an update keeps the position

    std::vector<std::string> keys;
    for (const auto& [key, value] : map) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"Wood", "Coal", "Alpha"}));
    EXPECT_FLOAT_EQ(map.at("Wood"), 11.0f);
}

TEST(OrderedMap, TryAddRefusesAPresentKeyAndRemoveKeepsTheRestInOrder) {
    OrderedMap<int, int> map;
    EXPECT_TRUE(map.TryAdd(3, 30));
    EXPECT_TRUE(map.TryAdd(1, 10));
    EXPECT_TRUE(map.TryAdd(2, 20));
    EXPECT_FALSE(map.TryAdd(1, 99));
    EXPECT_EQ(map.at(1), 10);

    EXPECT_TRUE(map.Remove(3));
    EXPECT_FALSE(map.Remove(3));
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map.begin()->first, 1);
    EXPECT_EQ(map.TryGet(3), nullptr);
    EXPECT_THROW((void)map.at(3), std::out_of_range);
}
