// The executable as a player or a CI script meets it: flags, scripts, exit codes, and a
// broken configuration stopping the start with the loader's message.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/DataFolderLock.h"
#include "engine/TempFolder.h"

namespace {

// Tests the command line twice over: Parse is called directly for flags and error texts, and the
// built executable is run through a shell for what a user would see. RunGame starts the program,
// collects its output and exit code in a GameRun, and the Executable tests compare those with what
// they expect. The fixture gives each test its own temporary folder for the script and the data,
// so the runs share no state.
struct GameRun {
    int exitCode;
    std::string output;  // standard output and error together
};

// Runs the game through the shell, with 2>&1 merging standard error into the pipe. The arguments
// are not quoted here, so paths in them must not hold spaces or shell characters. An exit code of
// -1 means that the pipe did not open or the program did not exit normally, for example when a
// signal ended it.
GameRun RunGame(const std::string& arguments) {
    const std::string command = std::string(OH_GAME_EXECUTABLE) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    GameRun run{-1, {}};
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 4096> buffer{};
    // Reads to the end of the output before pclose; a program that still had much to write could
    // otherwise block on a full pipe or be cut off.
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        run.output += buffer.data();
    }
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // a game run reads it.
    std::ofstream(path, std::ios::binary) << text;
}

TEST(CommandLine, ParsesTheRunnersFlagsAndRefusesWhatItDoesNotKnow) {
    std::string error;
    const auto line = App::CommandLine::Parse({"--headless", "--script", "s.txt", "--data-dir", "d",
                                               "--assets", "a", "--seed", "42", "--debug"},
                                              error);
    // Has to be an ASSERT: the checks below dereference the result, which is empty when parsing
    // failed.
    ASSERT_TRUE(line) << error;
    EXPECT_TRUE(line->headless);
    EXPECT_EQ(line->script, "s.txt");
    EXPECT_EQ(line->dataDir, "d");
    EXPECT_EQ(line->assets, "a");
    EXPECT_EQ(line->seed, 42u);
    EXPECT_TRUE(line->debug);

    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // Each row breaks one rule and gives the exact message. The runner needs exactly one of
    // --script and --bot, so naming neither and naming both are refused with the same text, while
    // either of them without --headless gets a different one.
    const Case bad[] = {
        {{"--fly"}, "unknown option \"--fly\" (see --help)"},
        {{"--seed", "x1"}, "--seed takes a whole number, not \"x1\""},
        {{"--script"}, "--script needs a value"},
        {{"--script", "s.txt"}, "--script and --bot run only with --headless"},
        {{"--headless"}, "--headless needs one of --script FILE and --bot STRATEGY"},
        {{"--headless", "--script", "s.txt", "--bot", "greedy"},
         "--headless needs one of --script FILE and --bot STRATEGY"},
        {{"--bot", "greedy"}, "--script and --bot run only with --headless"},
        {{"--days", "0"}, "--days takes a whole number of at least 1, not \"0\""},
        {{"--days", "2x"}, "--days takes a whole number of at least 1, not \"2x\""},
    };
    for (const Case& c : bad) {
        SCOPED_TRACE(c.error);
        EXPECT_FALSE(App::CommandLine::Parse(c.args, error));
        EXPECT_EQ(error, c.error);
    }
}

class Executable : public testing::Test {
protected:
    TempFolder folder;
    // Every call writes the same script.txt, so a test has one script at a time.
    std::filesystem::path Script(const std::string& text) {
        const auto path = folder.Path() / "script.txt";
        WriteFile(path, text);
        return path;
    }
    // Points at a data folder that does not exist yet; the script test below checks that the run
    // creates it.
    std::string Flags() const {
        return "--data-dir " + (folder.Path() / "data").string() + " --assets " +
               (std::filesystem::path(OH_TEST_DATA_DIR) / "config").string();
    }
};

TEST_F(Executable, RunsAScriptAndPrintsOneJsonObjectPerLine) {
    const GameRun run = RunGame("--headless --script " +
                                Script("frames 2\ndump state\nquit\n").string() + " " + Flags());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("{\"state\":{\"clock\":"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "data"));
}

// The first line is a valid dump, so finding no state in the output shows that the whole script is
// checked before its first command runs.
TEST_F(Executable, AnUnknownCommandIsRefusedWithItsLineBeforeAnythingRuns) {
    const GameRun run = RunGame("--headless --script " +
                                Script("dump state\nfly to the moon\n").string() + " " + Flags());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("line 2: unknown command \"fly to the moon\""), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("{\"state\""), std::string::npos) << run.output;
}

TEST_F(Executable, ABrokenConfigurationStopsTheStartWithTheLoadersMessage) {
    const auto config = folder.Path() / "config";
    // The configuration is copied so that breaking one file leaves the shared test data alone.
    // This form of copy takes the files directly in the folder and does not descend into
    // subfolders.
    std::filesystem::copy(std::filesystem::path(OH_TEST_DATA_DIR) / "config", config);
    WriteFile(config / "MainGameConfig.json", "{ \"MaxInactiveMinutes\": \"soon\" }");
    const GameRun run =
        RunGame("--headless --script " + Script("quit\n").string() + " --data-dir " +
                (folder.Path() / "data").string() + " --assets " + config.string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("the configuration is broken: MainGameConfig"), std::string::npos)
        << run.output;
}

TEST_F(Executable, ASecondCopyOnTheSameDataFolderSaysSoAndWritesNothing) {
    const auto data = folder.Path() / "data";
    std::filesystem::create_directories(data);
    // Holds the lock until the end of the test, so both runs below meet a folder in use.
    const Engine::DataFolderLock first(data);  // the first copy, still running
    ASSERT_EQ(first.GetState(), Engine::DataFolderLock::State::Held) << first.Error();
    const std::string script = Script("frames 2\nquit\n").string();
    // The empty string leaves out the runner's flags, which makes the second pass start the
    // windowed game.
    for (const std::string& mode : {"--headless --script " + script + " ", std::string()}) {
        SCOPED_TRACE(mode.empty() ? "window" : "runner");
        const GameRun run = RunGame(mode + Flags());
        EXPECT_EQ(run.exitCode, 1);
        // Compares the whole output, so an extra line printed before the refusal fails the test
        // too.
        EXPECT_EQ(run.output, "orbital-haul: another copy of the game is using the data folder " +
                                  data.string() + "; close it first\n");
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(data)) {
            files.push_back(entry.path().filename().string());
        }
        // The lock file is the only one allowed in the folder: a refused copy must leave no save,
        // log or preferences there.
        EXPECT_EQ(files, std::vector<std::string>{Engine::DataFolderLock::FILE_NAME});
    }
}

TEST_F(Executable, HelpListsTheFlagsAndTheScriptCommands) {
    const GameRun run = RunGame("--help");
    EXPECT_EQ(run.exitCode, 0);
    for (const char* text : {"--data-dir DIR", "--headless", "clock set", "dump scene", "crash"}) {
        EXPECT_NE(run.output.find(text), std::string::npos) << text;
    }
}

}  // namespace
