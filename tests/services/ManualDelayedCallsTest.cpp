// The manual timeline: calls fall due in time order, dropped tokens cancel, and calls asked
// for while it advances run in the same advance when they are due.
#include "services/ManualDelayedCalls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Services {
namespace {

TEST(ManualDelayedCalls, CallsFallDueInTimeOrderAndTiesInRequestOrder) {
    ManualDelayedCalls timeline;
    std::vector<std::string> calls;
    Core::Subscription late = timeline.CallAfter(2.0f, [&] { calls.push_back("late"); });
    Core::Subscription first = timeline.CallAfter(1.0f, [&] { calls.push_back("first"); });
    Core::Subscription tie = timeline.CallAfter(2.0f, [&] { calls.push_back("tie"); });

    timeline.Advance(1.999);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    timeline.Advance(0.001);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late", "tie"}));
    EXPECT_EQ(timeline.PendingCount(), 0u);
}

TEST(ManualDelayedCalls, DroppingTheTokenCancelsAndATokenMayOutliveTheTimeline) {
    auto timeline = std::make_unique<ManualDelayedCalls>();
    int calls = 0;
    Core::Subscription kept = timeline->CallAfter(1.0f, [&] { ++calls; });
    {
        Core::Subscription dropped = timeline->CallAfter(1.0f, [&] { calls += 10; });
    }
    timeline->Advance(5.0);
    EXPECT_EQ(calls, 1);

    Core::Subscription orphan = timeline->CallAfter(1.0f, [&] { ++calls; });
    timeline.reset();
    orphan.Reset();  // the timeline is gone: nothing to cancel, nothing breaks
    EXPECT_EQ(calls, 1);
}

TEST(ManualDelayedCalls, ACallAskedForDuringAnAdvanceRunsWhenDueWithinIt) {
    ManualDelayedCalls timeline;
    std::vector<double> times;
    Core::Subscription inner;
    Core::Subscription outer = timeline.CallAfter(1.0f, [&] {
        times.push_back(timeline.Now());
        inner = timeline.CallAfter(2.0f, [&] { times.push_back(timeline.Now()); });
    });
    timeline.Advance(2.5);
    EXPECT_EQ(times, (std::vector<double>{1.0}));
    timeline.Advance(0.5);
    EXPECT_EQ(times, (std::vector<double>{1.0, 3.0}));
}

}  // namespace
}  // namespace Services
