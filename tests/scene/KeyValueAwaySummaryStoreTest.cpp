// A summary not yet dismissed comes back from the key-value store as it was, to the last bit of
// every amount and past the 32-bit range, and is gone once cleared, over a reopening of the file.
#include <gtest/gtest.h>

#include "engine/KeyValueStore.h"
#include "engine/TempFolder.h"
#include "scene/KeyValueAwaySummaryStore.h"

namespace {

TEST(KeyValueAwaySummaryStore, KeepsASummaryExactlyUntilCleared) {
    TempFolder folder;
    const auto file = folder.Path() / Engine::KeyValueStore::FILE_NAME;
    const std::vector<std::string> catalogue{"Soft", "Wood", "Coal", "Steel"};
    Services::AwaySummary summary;
    summary.From = 1'766'000'000;
    summary.To = 9'000'000'123;  // past 32 bits
    summary.SecondsAway = 7'233'999'999;
    summary.SecondsCounted = 3600;
    summary.CapSeconds = 3600;
    summary.Capped = true;
    summary.Credited.Set("Coal", 0.1 + 0.2);
    summary.Credited.Set("Wood", 12'345'678'901.25);
    summary.Credited.Set("Steel", 3.0);
    summary.Made.Set("Steel", 3.0);
    {
        Engine::KeyValueStore store(file);
        Scene::KeyValueAwaySummaryStore summaries(store, catalogue);
        EXPECT_FALSE(summaries.Load().has_value());
        summaries.Store(summary);
    }
    Engine::KeyValueStore reopened(file);
    Scene::KeyValueAwaySummaryStore summaries(reopened, catalogue);
    const auto loaded = summaries.Load();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->From, summary.From);
    EXPECT_EQ(loaded->To, summary.To);
    EXPECT_EQ(loaded->SecondsAway, summary.SecondsAway);
    EXPECT_EQ(loaded->SecondsCounted, summary.SecondsCounted);
    EXPECT_EQ(loaded->CapSeconds, summary.CapSeconds);
    EXPECT_TRUE(loaded->Capped);
    ASSERT_EQ(loaded->Credited.size(), 3u);
    EXPECT_EQ(loaded->Credited.at("Coal"), 0.1 + 0.2);
    EXPECT_EQ(loaded->Credited.at("Wood"), 12'345'678'901.25);
    EXPECT_EQ(loaded->Made.at("Steel"), 3.0);
    EXPECT_FALSE(loaded->Made.Contains("Wood"));

    // A smaller summary written over it leaves nothing of the larger one behind.
    Services::AwaySummary smaller;
    smaller.SecondsAway = 400;
    smaller.Credited.Set("Soft", 5.0);
    summaries.Store(smaller);
    ASSERT_TRUE(summaries.Load().has_value());
    EXPECT_EQ(summaries.Load()->Credited.size(), 1u);

    summaries.Clear();
    EXPECT_FALSE(summaries.Load().has_value());
    EXPECT_FALSE(Scene::KeyValueAwaySummaryStore(reopened, catalogue).Load().has_value());
    EXPECT_FALSE(reopened.HasKey("AwayCredited Soft Low"));
}

}  // namespace
