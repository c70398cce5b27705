// The runner's script stops, with its line and a reason, wherever it could not do what a line
// asks: a screenshot or a dump that fails, a clock beyond its range, output that is lost. The
// lines after it do not run.
#include <gtest/gtest.h>

#include <string>

#include "scene/GameFixture.h"

namespace {

class RunnerErrors : public GameFixture {
protected:
    struct Run {
        int code;
        std::string error;
        std::string output;
    };
    Run RunLines(const std::string& script) {
        output.str("");
        Run run{0, {}, {}};
        run.code = runner->RunScript(script, run.error);
        run.output = output.str();
        return run;
    }
};

TEST_F(RunnerErrors, ALineThatCannotBeDoneStopsTheScriptWithItsReason) {
    const std::string missing = (folder.Path() / "no such folder" / "shot.png").string();
    struct Case {
        const char* name;
        std::string lines;  // after a first "frames 1"
        int failingLine;
        int code;
        std::string reason;
    };
    const Case cases[] = {
        {"a screenshot into a folder that is not there", "screenshot " + missing, 2, 1,
         "the screenshot " + missing + " was not written: there is no folder " +
             (folder.Path() / "no such folder").string()},
        {"a sized screenshot likewise", "screenshot " + missing + " 1080x2340", 2, 1,
         "was not written"},
        {"a dump of a path with nothing there", "dump scene World/Planets/Planet 404", 2, 2,
         "nothing at \"World/Planets/Planet 404\" to dump"},
        {"the clock set beyond its range", "clock set 9300000000000", 2, 2, "out of its range"},
        {"the clock set before its range", "clock set -9300000000000", 2, 2, "out of its range"},
        {"the clock moved beyond its range", "clock advance 1e300", 2, 2,
         "1e300 is out of its range"},
        {"the clock moved back beyond its range", "clock advance -1e300", 2, 2, "out of its range"},
        {"a move that crosses the end", "clock set 9000000000000\nclock advance 1", 3, 2,
         "the clock keeps to 9000000000000 Unix seconds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runner->ClockSet(Runner::HeadlessRunner::DEFAULT_CLOCK);
        const Run run = RunLines("frames 1\n" + c.lines + "\ndump state\n");
        EXPECT_EQ(run.code, c.code);
        EXPECT_EQ(run.error.rfind("line " + std::to_string(c.failingLine) + ": ", 0), 0u)
            << run.error;
        EXPECT_NE(run.error.find(c.reason), std::string::npos) << run.error;
        EXPECT_EQ(run.output.find("{\"state\""), std::string::npos) << "the script went on";
        if (c.failingLine == 2 && c.code == 2) {
            EXPECT_NEAR(runner->Clock().UnixSeconds(),
                        static_cast<double>(Runner::HeadlessRunner::DEFAULT_CLOCK), 0.1)
                << "a refused line leaves the clock as it was";
        }
    }
}

TEST_F(RunnerErrors, TheClocksWholeRangeIsUsableAndItsEndsHold) {
    const Run run = RunLines(
        "clock set 9000000000000\nclock advance -18000000000000\n"
        "clock set -9000000000000\nclock advance 0.5\n");
    EXPECT_EQ(run.code, 0) << run.error;
    EXPECT_EQ(runner->Clock().NowMicroseconds(), -9'000'000'000'000'000'000 + 500'000);
    runner->Clock().Advance(-1e300);  // the C++ API stops at the end rather than wrapping round
    EXPECT_EQ(runner->Clock().UnixSeconds(), -9e12);
}

TEST_F(RunnerErrors, OutputThatCannotBeWrittenStopsTheScript) {
    output.setstate(std::ios::badbit);  // as a closed pipe or a full disk leaves the stream
    std::string error;
    EXPECT_EQ(runner->RunScript("dump state\nframes 1\n", error), 1);
    EXPECT_EQ(error, "line 1: the output could not be written");
}

}  // namespace
