// Summaries of catch-up passes add up when one pass follows the other, and a pass that catches
// up on time already summed (the save holding those credits was lost) takes the summary's place.
#include <gtest/gtest.h>

#include "services/AwaySummary.h"

namespace {

using Services::AwaySummary;

AwaySummary Pass(std::int64_t from, std::int64_t to, std::int64_t counted, double wood,
                 double steel) {
    AwaySummary pass;
    pass.From = from;
    pass.To = to;
    pass.SecondsAway = to - from;
    pass.SecondsCounted = counted;
    pass.CapSeconds = 3600;
    pass.Capped = counted < to - from;
    pass.Credited.Set("Wood", wood);
    if (steel > 0.0) {
        pass.Credited.Set("Steel", steel);
        pass.Made.Set("Steel", steel);
    }
    return pass;
}

TEST(AwaySummary, PassesThatFollowAddUpAndAnOverlappingOneReplaces) {
    struct Case {
        const char* name;
        AwaySummary later;
        std::int64_t away, counted;
        bool capped;
        double wood, steel;
    };
    const Case cases[] = {
        {"straight after", Pass(20000, 20060, 60, 5.0, 2.0), 18060, 3660, true, 105.0, 2.0},
        {"after some play", Pass(20500, 20900, 400, 7.5, 0.0), 18400, 4000, true, 107.5, 0.0},
        {"the same span again", Pass(2000, 20100, 3600, 90.0, 0.0), 18100, 3600, true, 90.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AwaySummary summary = Pass(2000, 20000, 3600, 100.0, 0.0);
        summary.Add(c.later);
        EXPECT_EQ(summary.SecondsAway, c.away);
        EXPECT_EQ(summary.SecondsCounted, c.counted);
        EXPECT_EQ(summary.Capped, c.capped);
        EXPECT_EQ(summary.To, c.later.To);
        EXPECT_DOUBLE_EQ(summary.Credited.at("Wood"), c.wood);
        const double* steel = summary.Made.TryGet("Steel");
        EXPECT_DOUBLE_EQ(steel == nullptr ? 0.0 : *steel, c.steel);
    }
}

}  // namespace
