// Pocket: entries appear at their first credit, whatever its sign, keep that order, and each
// credit is announced after it is applied.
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

}  // namespace
