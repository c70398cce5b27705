// The key-value store keeps its integers across a restart and never leaves a torn file.
#include "engine/KeyValueStore.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/DataFolder.h"
#include "engine/TempFolder.h"

namespace {

using Engine::KeyValueStore;

// Three stores open the same path, so whatever a later one knows must have come from the file. The
// first is closed before the second opens.
TEST(KeyValueStore, ValuesSurviveARestart) {
    TempFolder folder;
    const auto file = folder.Path() / "prefs";
    {
        KeyValueStore store(file);
        EXPECT_FALSE(store.HasKey("MusicEnabled"));
        EXPECT_EQ(store.GetInt("MusicEnabled", 7), 7);
        EXPECT_TRUE(store.SetInt("MusicEnabled", 0));
        EXPECT_TRUE(store.SetInt("UISoundsEnabled", 1));
        // The lowest int is spelled -2147483647 - 1 because 2147483648 does not fit an int before
        // the minus applies. The key holds spaces and an equals sign, so reading it back needs
        // everything after the number.
        EXPECT_TRUE(store.SetInt("key with spaces = odd", -2147483647 - 1));
        EXPECT_TRUE(store.SetInt("MusicEnabled", 2));  // overwrite keeps one entry
    }
    KeyValueStore reopened(file);
    EXPECT_TRUE(reopened.HasKey("MusicEnabled"));
    EXPECT_EQ(reopened.GetInt("MusicEnabled"), 2);
    EXPECT_EQ(reopened.GetInt("UISoundsEnabled"), 1);
    EXPECT_EQ(reopened.GetInt("key with spaces = odd"), -2147483647 - 1);
    EXPECT_TRUE(reopened.DeleteKey("UISoundsEnabled"));
    // The second store is still open here, so the deletion must already be in the file when
    // DeleteKey returns, not only once that store closes.
    KeyValueStore third(file);
    EXPECT_FALSE(third.HasKey("UISoundsEnabled"));
    EXPECT_EQ(third.GetInt("MusicEnabled"), 2);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST(KeyValueStore, RefusesKeysThatWouldBreakTheFile) {
    TempFolder folder;
    KeyValueStore store(folder.Path() / "prefs");
    EXPECT_FALSE(store.SetInt("", 1));
    // An entry takes one line, the number and then the key, so a line break inside a key would
    // split it in two.
    EXPECT_FALSE(store.SetInt("two\nlines", 1));
    // A refused key does not stay in memory either, unlike a value whose write failed.
    EXPECT_FALSE(store.HasKey("two\nlines"));
}

TEST(KeyValueStore, SkipsDamagedLinesAndKeepsTheRest) {
    TempFolder folder;
    const auto file = folder.Path() / "prefs";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // store reads it. The bad lines are a word for a number, a number above 2147483647, a blank
    // line and a number without a key.
    std::ofstream(file) << "1 MusicEnabled\nnot-a-number Broken\n99999999999 TooBig\n\n"
                        << "0 UISoundsEnabled\n5\n";
    KeyValueStore store(file);
    EXPECT_EQ(store.GetInt("MusicEnabled"), 1);
    EXPECT_EQ(store.GetInt("UISoundsEnabled"), 0);
    EXPECT_FALSE(store.HasKey("Broken"));
    EXPECT_FALSE(store.HasKey("TooBig"));
}

TEST(KeyValueStore, AFailedWriteKeepsTheValueInMemoryAndReportsIt) {
    TempFolder folder;
    // The store's file is a folder: it cannot be replaced by a file.
    std::filesystem::create_directories(folder.Path() / "prefs");
    KeyValueStore store(folder.Path() / "prefs");
    int flushes = 0;
    store.SetAfterWrite([&flushes] { ++flushes; });
    EXPECT_FALSE(store.SetInt("MusicEnabled", 1));
    EXPECT_EQ(store.GetInt("MusicEnabled"), 1);
    EXPECT_EQ(flushes, 0);  // nothing was written, so nothing to flush

    // Both stores share the counter, so going from 0 to 1 shows that the hook ran once, for the
    // one write that succeeded.
    KeyValueStore good(folder.Path() / "other");
    good.SetAfterWrite([&flushes] { ++flushes; });
    EXPECT_TRUE(good.SetInt("MusicEnabled", 1));
    EXPECT_EQ(flushes, 1);
}

TEST(DataFolder, TheOverrideWinsAndFileNamesStayInside) {
    TempFolder folder;
    std::string error;
    const auto chosen = Engine::DataFolder::Open((folder.Path() / "given").string(),
                                                 (folder.Path() / "default").string(), error);
    ASSERT_TRUE(chosen.has_value()) << error;
    EXPECT_EQ(chosen->Path(), folder.Path() / "given");
    // The test never makes this folder itself: Open creates the folder it chooses and leaves the
    // other one alone.
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "given"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "default"));
    EXPECT_EQ(chosen->File("global.save"), folder.Path() / "given" / "global.save");
    // Joining an absolute path would replace the folder altogether, and ".." would climb out of
    // it, so a name with a separator, ".." or nothing at all throws.
    for (const char* bad : {"../global.save", "/etc/passwd", "a/b", "..", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(chosen->File(bad), std::invalid_argument);
    }
}

TEST(DataFolder, FallsBackToThePlatformFolderAndFailsWithoutOne) {
    TempFolder folder;
    std::string error;
    const auto fallback = Engine::DataFolder::Open("", (folder.Path() / "pref").string(), error);
    ASSERT_TRUE(fallback.has_value());
    EXPECT_EQ(fallback->Path(), folder.Path() / "pref");
    EXPECT_FALSE(Engine::DataFolder::Open("", "", error).has_value());
    EXPECT_FALSE(error.empty());
}

}  // namespace
