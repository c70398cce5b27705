// SaveDump: the record's own order and names, and floats that read back to the same bits.
#include "runner/SaveDump.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

using Runner::DumpJson;
using Runner::SaveDump;

TEST(SaveDump, ANewGameListsEveryMemberInTheRecordsOrder) {
    auto save = Entities::GlobalSave::CreateNewGame();
    // Key 3 goes in before key 0 so that insertion order and sorted order differ, which the
    // position check below relies on.
    save->Planets.TryAdd(3, std::make_unique<Entities::Planet>());
    save->Planets.TryAdd(0, std::make_unique<Entities::Planet>());
    save->Workshops.push_back(std::make_unique<Entities::Bench>(0, 0));
    // Three different values, so two swapped members would show in the dump.
    save->Tasks.push_back({0, 1, 2});

    const std::string text = SaveDump::Of(*save).dump();
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test of the prefix.
    EXPECT_EQ(text.rfind(R"({"PlayerPocket":{"Items":{"Soft":100.0}},"Planets":)", 0), 0u);
    EXPECT_NE(text.find(R"("Planets":{"3":{"_planetPocket":{"Items":{}},)"), std::string::npos);
    EXPECT_LT(text.find(R"("3":)"), text.find(R"("0":)"));  // insertion order, not key order
    EXPECT_NE(text.find(R"("Tasks":[{"BranchId":0,"Id":1,"CurrentCount":2}])"), std::string::npos);
    EXPECT_NE(text.find(R"("_recipeId":-1,"_frozenResources":{"Items":{}})"), std::string::npos);
    EXPECT_NE(text.find(R"("Boosts":[0,0,0],"BoostPlanetId":0,"TutorialStep":0,)"
                        R"("LastUpdatedTime":0})"),
              std::string::npos);
}

TEST(SaveDump, FloatsReadBackToTheSameBitsAndNonFiniteOnesAreNamed) {
    // Values that are hard to print: two without an exact binary form, 2^24 + 1, which a float
    // rounds to 16777216, the largest finite float, the smallest positive one, and negative zero.
    const float values[] = {0.1f, 1.0f / 3.0f, 16777217.0f, 3.4028235e38f, 1e-45f, -0.0f};
    for (float value : values) {
        SCOPED_TRACE(value);
        const std::string text = DumpJson(Runner::FloatValue(value)).dump();
        const float back = std::strtof(text.c_str(), nullptr);
        // Compares bits because `==` holds -0.0 and 0.0 equal and would miss a lost sign.
        EXPECT_EQ(std::memcmp(&back, &value, sizeof value), 0) << text;
    }
    EXPECT_EQ(Runner::FloatValue(-0.0f).dump(), "-0.0");
    // The shortest text that reads back to the same float. Printed as a double, the value would
    // show as 0.10000000149011612.
    EXPECT_EQ(Runner::FloatValue(0.1f).dump(), "0.1");
    // JSON has no number for NaN or the infinities, so they are written as quoted strings and the
    // dump stays valid JSON.
    EXPECT_EQ(Runner::FloatValue(std::numeric_limits<float>::quiet_NaN()).dump(), "\"NaN\"");
    EXPECT_EQ(Runner::FloatValue(std::numeric_limits<float>::infinity()).dump(), "\"Infinity\"");
    EXPECT_EQ(Runner::FloatValue(-std::numeric_limits<float>::infinity()).dump(), "\"-Infinity\"");
}

}  // namespace
