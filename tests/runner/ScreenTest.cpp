// The bot's reading of the counts a player sees on screen.
#include "runner/Screen.h"

#include <gtest/gtest.h>

namespace {

TEST(Screen, ReadsTheCountsAPlayerSees) {
    struct Case {
        const char* text;
        std::optional<double> count;
    };
    const Case cases[] = {
        {"<sprite=0>1.25K", 1250.0},
        {"12/50", 12.0},
        {"3.5M", 3.5e6},
        {"2B", 2e9},
        {"Lv. 7", 7.0},
        {"999", 999.0},
        {"Sell", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Runner::Screen::Count(c.text), c.count);
    }
}

}  // namespace
