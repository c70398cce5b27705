// Log: lines below the threshold are dropped without formatting their arguments.
#include "core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Lines : Core::ILogSink {
    std::vector<std::string> lines;
    // Copies the line into a string, since the view need not stay valid after the call.
    void Write(Core::LogLevel, std::string_view line) override { lines.emplace_back(line); }
};

struct Expensive {
    // A pointer to a counter in the test, so that formatting a const argument can still be
    // counted.
    int* formatted;
};

}  // namespace

// Has to be declared before the first log call that formats an Expensive. Parsing of the braces is
// inherited from the int formatter.
template <>
struct fmt::formatter<Expensive> : fmt::formatter<int> {
    auto format(const Expensive& e, format_context& ctx) const {
        ++*e.formatted;
        // Prints 1 whatever the counter holds, so the expected text stays fixed.
        return fmt::formatter<int>::format(1, ctx);
    }
};

TEST(Log, DebugIsOffByDefaultAndCostsNoFormatting) {
    Lines sink;
    Core::Log log(sink);
    int formatted = 0;
    log.Debug("_secondsPassed {} {} {}", Expensive{&formatted}, 2, 3);
    EXPECT_EQ(formatted, 0);
    EXPECT_TRUE(sink.lines.empty());

    log.SetThreshold(Core::LogLevel::Debug);
    log.Debug("_secondsPassed {} {} {}", Expensive{&formatted}, 2.5f, 5);
    // Exactly one, so the enabled call formats its argument once and the dropped call before it
    // left nothing behind.
    EXPECT_EQ(formatted, 1);
    EXPECT_EQ(sink.lines, (std::vector<std::string>{"_secondsPassed 1 2.5 5"}));
}

TEST(Log, InfoAndAboveAreWrittenAtTheDefaultThreshold) {
    Lines sink;
    Core::Log log(sink);
    log.Info("Read player data");
    log.Error("There is no planet view with {} id", 4);
    EXPECT_EQ(sink.lines,
              (std::vector<std::string>{"Read player data", "There is no planet view with 4 id"}));
}
