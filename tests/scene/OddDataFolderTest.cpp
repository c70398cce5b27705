// Whole-game scenarios of an odd data folder at start: a pipe where the save should be, the
// names for keeping a corrupt save aside all taken, and a folder the game cannot look into.
// Each starts a new game without hanging, says why in the log, and loses no file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "scene/GameFixture.h"

namespace {

namespace fs = std::filesystem;

// The runner's clock at start, as the corrupt files' names write it.
constexpr const char* START_STAMP = "20251229-092000";

class OddDataFolder : public GameFixture {
protected:
    void SetUp() override {}  // each scenario prepares the folder, then launches

    void LaunchOn(const fs::path& data) {
        runner = std::make_unique<Runner::HeadlessRunner>(FixtureOptions(data), output);
    }
    long Count(const std::string& part) const {
        const std::string text = output.str();
        long count = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
            ++count;
        }
        return count;
    }
    fs::path Save() const { return folder.Path() / "global.save"; }
    std::string Aside(const std::string& number = "") const {
        return Save().string() + ".corrupt-" + START_STAMP + number;
    }
};

TEST_F(OddDataFolder, APipeNamedAsTheSaveIsKeptAsideWithoutWaitingForIt) {
    ASSERT_EQ(::mkfifo(Save().c_str(), 0644), 0);
    LaunchOn(folder.Path());  // would wait for a writer forever if the pipe were opened so
    EXPECT_GE(Count("is not a regular file"), 1) << output.str();
    EXPECT_EQ(Count("Kept the unreadable file aside as " + Aside()), 1);
    EXPECT_EQ(Count("Create player data"), 1);
    EXPECT_TRUE(fs::is_fifo(Aside()));
    runner->Quit();
    EXPECT_TRUE(fs::is_regular_file(Save()));
}

TEST_F(OddDataFolder, ACorruptSaveIsKeptAsideHoweverManyOfTheSecondsNamesAreTaken) {
    std::ofstream(Save()) << "not a save";
    std::ofstream(Aside()) << "older";
    for (int n = 2; n <= 150; ++n) {
        std::ofstream(Aside("-" + std::to_string(n))) << "older";
    }
    LaunchOn(folder.Path());
    EXPECT_EQ(Count("Kept the unreadable file aside as " + Aside("-151")), 1) << output.str();
    runner->Quit();
    EXPECT_TRUE(fs::is_regular_file(Save()));
    EXPECT_FALSE(fs::exists(Save().string() + ".bak")) << "the corrupt file is no backup";
    std::stringstream kept;
    kept << std::ifstream(Aside("-151")).rdbuf();
    EXPECT_EQ(kept.str(), "not a save");
}

TEST_F(OddDataFolder, AFolderTheGameCannotLookIntoIsSaidOnceAndANewGameStarts) {
    // A folder path that loops on itself: no process can look into it, whatever its rights.
    const fs::path loop = folder.Path() / "loop";
    fs::create_symlink(loop, loop);
    LaunchOn(loop);
    runner->Frames(2);
    EXPECT_EQ(Count("the data folder " + loop.string() + " cannot be read"), 1) << output.str();
    EXPECT_EQ(Count("Create player data"), 1);
    EXPECT_EQ(Services().Saves().GlobalSave()->TutorialStep, 0);
}

}  // namespace
