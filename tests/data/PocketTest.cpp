// Pocket: entries appear at their first credit, whatever its sign, keep that order, each
// credit is announced after it is applied, and a large holding still takes small credits.
#include "data/Pocket.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Data::Pocket;

std::vector<std::string> Ids(const Pocket& pocket) {
    std::vector<std::string> ids;
    for (const auto& [id, amount] : pocket.Items()) {
        ids.push_back(id);
    }
    return ids;
}

TEST(Pocket, EntriesKeepTheOrderOfTheirFirstCreditAndAreNeverDroppedByCredits) {
    Pocket pocket;
    pocket.AddResource("Coal", 0.0f);  // a zero credit still creates the entry
    pocket.AddResource("Wood", 1.5f);
    pocket.AddResource("Coal", -2.25f);
    pocket.AddResource("Wood", -1.5f);

    EXPECT_EQ(Ids(pocket), (std::vector<std::string>{"Coal", "Wood"}));
    EXPECT_EQ(pocket.GetResourceValue("Coal"), -2.25f);  // neither clamped nor rounded
    EXPECT_EQ(pocket.GetResourceValue("Wood"), 0.0f);
    EXPECT_EQ(pocket.GetResourceValue("Ingots"), 0.0f);
}

TEST(Pocket, AnnouncesEachCreditAfterApplyingIt) {
    Pocket pocket;
    std::vector<std::string> heard;
    Core::Subscription subscription = pocket.OnItemChanged.Subscribe([&](const std::string& id) {
        heard.push_back(id + "=" + std::to_string(pocket.GetResourceValue(id)));
    });

    pocket.AddResource("Wood", 2.0f);
    pocket.AddResource("Wood", 0.5f);
    pocket.Clear();  // an owner emptying its pocket announces nothing

    EXPECT_EQ(heard, (std::vector<std::string>{"Wood=2.000000", "Wood=2.500000"}));
    EXPECT_TRUE(pocket.Items().empty());
}

// A frame's mining at the first level, a small delivery and a bench's product, each credited
// many times onto holdings around and far past where a float stops counting them.
TEST(Pocket, ALargeHoldingGrowsByEverySmallCredit) {
    constexpr int CREDITS = 600;
    const double holdings[] = {0.0, 65536.0 + 0.5, 16777216.0, 23.6e6, 2147483648.0};
    const float credits[] = {0.25f / 60.0f, 0.9f, 1.0f};
    for (const double holding : holdings) {
        for (const float credit : credits) {
            SCOPED_TRACE(testing::Message() << holding << " + " << CREDITS << " x " << credit);
            Pocket pocket;
            pocket.AddResource("Coal", holding);
            for (int i = 0; i < CREDITS; ++i) {
                pocket.AddResource("Coal", credit);
            }
            const double grown = static_cast<double>(pocket.GetResourceValue("Coal")) - holding;
            EXPECT_NEAR(grown, CREDITS * static_cast<double>(credit), 1e-4);
        }
    }
}

}  // namespace
