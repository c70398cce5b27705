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

TEST(OrderedMap, AMapPastTheIndexedSizeFindsRemovesAndKeepsOrderLikeASmallOne) {
    // Enough entries to build the index, then removals from the front, middle and back, and
    // re-additions, which go to the end.
    constexpr int COUNT = static_cast<int>(OrderedMap<int, int>::INDEXED_SIZE) * 3;
    OrderedMap<int, int> map;
    std::vector<int> expected;
    for (int i = 0; i < COUNT; ++i) {
        const int key = (i * 37) % COUNT;  // not in key order
        EXPECT_TRUE(map.TryAdd(key, key * 10));
        expected.push_back(key);
    }
    for (int key : {expected.front(), expected[COUNT / 2], expected.back()}) {
        EXPECT_TRUE(map.Remove(key));
        std::erase(expected, key);
        EXPECT_FALSE(map.Contains(key));
    }
    map[expected.front()] += 1;  // an update in place
    map[1000] = 7;
    expected.push_back(1000);

    std::vector<int> keys;
    for (const auto& [key, value] : map) {
        keys.push_back(key);
        EXPECT_EQ(*map.TryGet(key), key == 1000 ? 7 : key * 10 + (key == expected.front() ? 1 : 0));
    }
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(map.TryGet(-1), nullptr);

    OrderedMap<int, int> copy = map;  // equal entries compare equal, indexed or not
    EXPECT_EQ(copy, map);
    while (!copy.empty()) {
        copy.Remove(copy.begin()->first);
    }
    EXPECT_FALSE(copy.Contains(expected.back()));
    copy[5] = 1;
    EXPECT_EQ(*copy.TryGet(5), 1);
}
