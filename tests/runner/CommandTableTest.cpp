// CommandTable: a script is checked whole before it runs; bad lines name their number.
#include "runner/CommandTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Runner::CommandTable;
using Runner::ScriptLine;

class CommandTableTest : public testing::Test {
protected:
    CommandTable table;
    // What the handlers were called with, in order, as the command name and its remaining text
    // joined by a bar.
    std::vector<std::string> ran;

    void SetUp() override {
        // One handler serves all the commands, so the recorded name shows which entry a line was
        // matched to.
        auto record = [this](const ScriptLine& line) {
            ran.push_back(line.command + "|" + line.rest);
        };
        // The two numbers are the fewest and the most words allowed after the name, and the text
        // is the usage quoted in errors.
        table.Add("frames", 1, 1, "N", record);
        table.Add("dump", 1, 1, "save|state", record);
        // Shares its first word with `dump`. The longer name has to win, or `scene` would be taken
        // as the argument of `dump`.
        table.Add("dump scene", 0, CommandTable::REST, "[PATH]", record);
        table.Add("tap", 1, CommandTable::REST, "PATH", record);
        table.Add("quit", 0, 0, "", record);
    }
};

TEST_F(CommandTableTest, ParsesNamesCommentsAndPathsWithSpaces) {
    std::string error;
    const auto lines = table.Parse(
        "# a comment line\n"
        "frames 600   # trailing comment\n"
        "\n"
        "tap World/Planets/Planet 0\n"
        "dump scene UI/Main Panel\n"
        "dump save\n"
        "quit\r\n",
        error);
    ASSERT_TRUE(lines) << error;
    // The comment line and the blank line yield no entry but still count for numbering, so
    // `frames` is first in the list and has number 2.
    ASSERT_EQ(lines->size(), 5u);
    EXPECT_EQ((*lines)[0].number, 2);
    EXPECT_EQ((*lines)[1].rest, "World/Planets/Planet 0");
    EXPECT_EQ((*lines)[2].command, "dump scene");
    EXPECT_EQ((*lines)[2].rest, "UI/Main Panel");
    EXPECT_EQ((*lines)[3].command, "dump");
    EXPECT_EQ((*lines)[3].words, (std::vector<std::string>{"save"}));
    for (const ScriptLine& line : *lines) {
        table.Run(line);
    }
    EXPECT_EQ(ran.front(), "frames|600");
    // The script's last line ends in a carriage return and a newline. An empty rest shows that the
    // carriage return was dropped and not taken for an argument.
    EXPECT_EQ(ran.back(), "quit|");
}

TEST_F(CommandTableTest, RejectsBadLinesWithTheirNumberAndRunsNothing) {
    struct Case {
        const char* script;
        const char* error;
    };
    // Errors are compared whole. The one for `quit` ends in a space because the name and its empty
    // usage text are joined by one.
    const Case cases[] = {
        {"frames 1\nfly away\n", "line 2: unknown command \"fly away\""},
        {"frames\n", "line 1: \"frames\" expects: frames N"},
        {"frames 1 2\n", "line 1: \"frames 1 2\" expects: frames N"},
        {"\n\ntap\n", "line 3: \"tap\" expects: tap PATH"},
        {"quit now\n", "line 1: \"quit now\" expects: quit "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::string error;
        EXPECT_FALSE(table.Parse(c.script, error));
        EXPECT_EQ(error, c.error);
    }
    // The first script begins with a valid line, so this also shows that Parse calls no handler on
    // the way to an error; running is left to Run.
    EXPECT_TRUE(ran.empty());
}

}  // namespace
