// The save file under faults: a corrupt file with a good backup, both corrupt, a failed
// write, a crash between write and rename or between the two renames. None of them loses
// the last good save, and every unreadable file is kept aside.
#include "services/FileSaveStorage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/ManualClock.h"
#include "persistence/NrbfWriter.h"
#include "persistence/ScratchFolder.h"
#include "services/EconomyWorld.h"
#include "services/FaultyFileStore.h"
#include "services/PlayerSavesService.h"

using SaveTest::SimulatedCrash;
using Services::FileSaveStorage;
using Services::ISaveStorage;
using Services::PlayerSavesService;

namespace {

// Runs the save storage on real files in a scratch folder, through a file store that fails or
// throws at a chosen step. Records carry a tutorial step as their mark, so a test can tell which
// save ended up in which file. Each Start() makes a fresh storage on the same folder, as a
// restarted game would, and the files are what passes between the two. The file store, clock and
// log belong to the fixture, so a fault set there also reaches storages already made. The later
// tests put the save service on top and check its first-launch answer.
constexpr std::int64_t NOW = 1766000000;  // 2025-12-17 19:33:20 UTC
// NOW as it appears in the names of files kept aside; the two constants have to change together.
constexpr const char* NOW_STAMP = "20251217-193320";

// A record told apart from others by its tutorial step.
std::unique_ptr<Entities::GlobalSave> Record(std::int32_t step) {
    auto save = Entities::GlobalSave::CreateNewGame();
    save->TutorialStep = step;
    save->PlayerPocket.AddResource("Iron", 0.5f * static_cast<float>(step));
    return save;
}

class SaveFileTest : public testing::Test {
protected:
    // A storage as a newly started game process has it.
    std::unique_ptr<FileSaveStorage> Start() {
        return std::make_unique<FileSaveStorage>(files, scratch.Path().string(), clock, log);
    }

    // The tutorial step of the record `storage` loads, or -1 when none loads.
    static std::int32_t LoadedStep(FileSaveStorage& storage) {
        // A load can rename an unreadable file aside, so calling this changes what Files() lists
        // afterwards. The steps used here start at 1, so -1 cannot be mistaken for a record.
        ISaveStorage::LoadResult loaded = storage.Load();
        return loaded.Status == ISaveStorage::LoadStatus::Loaded ? loaded.Save->TutorialStep : -1;
    }

    // The step of the record in `path` read on its own, or -1.
    std::int32_t StepIn(const std::string& path) const {
        // Goes past the storage, so there is no fallback to the backup and nothing is moved aside.
        const std::vector<std::uint8_t> bytes = Bytes(path);
        const auto read = Services::GlobalSaveGraph().Read(bytes);
        return read.Save != nullptr ? read.Save->TutorialStep : -1;
    }

    static std::vector<std::uint8_t> Bytes(const std::string& path) {
        // file_size throws when the file is missing, so a lost file fails the test instead of
        // reading as empty.
        std::vector<std::uint8_t> bytes(std::filesystem::file_size(path));
        std::ifstream(path, std::ios::binary)
            .read(reinterpret_cast<char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        return bytes;
    }

    static void Put(const std::string& path, const std::string& content) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
    }

    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(scratch.Path())) {
            names.push_back(entry.path().filename().string());
        }
        // Directory order is unspecified. Sorted, global.save.bak comes ahead of the
        // global.save.corrupt names, which the expected lists rely on.
        std::sort(names.begin(), names.end());
        return names;
    }

    bool Logged(const std::string& part) const {
        return std::any_of(lines.lines.begin(), lines.lines.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        });
    }

    NrbfTest::ScratchFolder scratch{"save-file"};
    SaveTest::FaultyFileStore files;
    Core::ManualClock clock{NOW};
    EconomyTest::LogLines lines;
    Core::Log log{lines};
    // This order of members is needed: Start() uses the folder, store, clock and log above, and
    // the paths below come from the storage.
    std::unique_ptr<FileSaveStorage> storage = Start();
    const std::string main = storage->GLOBAL_SAVE_PATH();
    const std::string backup = storage->BackupPath();
};

TEST_F(SaveFileTest, TheFileLivesInTheDataFolder) {
    EXPECT_EQ(main, scratch.Path().string() + "/global.save");
    EXPECT_EQ(backup, main + ".bak");
}

TEST_F(SaveFileTest, AFirstLaunchFindsNothingAndSaysWhereItLooked) {
    EXPECT_EQ(storage->Load().Status, ISaveStorage::LoadStatus::NoSave);
    EXPECT_EQ(lines.lines, std::vector<std::string>{"Loading from file @ " + main});
}

TEST_F(SaveFileTest, EachSaveKeepsThePreviousOneAsTheBackup) {
    ASSERT_TRUE(storage->Store(*Record(1)));
    EXPECT_EQ(Files(), std::vector<std::string>{"global.save"});
    ASSERT_TRUE(storage->Store(*Record(2)));
    ASSERT_TRUE(storage->Store(*Record(3)));
    EXPECT_EQ(Files(), (std::vector<std::string>{"global.save", "global.save.bak"}));
    EXPECT_EQ(StepIn(main), 3);
    // The third save pushed record 2 into the backup, and record 1 is gone: one older save is
    // kept.
    EXPECT_EQ(StepIn(backup), 2);
    EXPECT_EQ(lines.lines.back(), "Saving to file @ " + main);
    EXPECT_EQ(LoadedStep(*Start()), 3);
}

TEST_F(SaveFileTest, AnUnreadableSaveIsKeptAsideAndTheBackupRead) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> spoil;
    };
    const Case cases[] = {
        {"empty", [](const std::string& path) { Put(path, ""); }},
        {"cut short", [](const std::string& path) { std::filesystem::resize_file(path, 1000); }},
        {"not a save stream", [](const std::string& path) { Put(path, "{\"Soft\": 100}"); }},
        {"a stream of something else",
         [](const std::string& path) {
             // A well-formed stream whose root is a string, not the record.
             Persistence::NrbfGraph graph;
             graph.root = graph.AddString("hi");
             const std::vector<std::uint8_t> bytes = Persistence::NrbfWriter::Write(graph);
             Put(path, std::string(bytes.begin(), bytes.end()));
         }},
        {"larger than any save",
         [](const std::string& path) {
             // One byte over the limit, the smallest size that must be refused.
             std::filesystem::resize_file(path, FileSaveStorage::MAX_FILE_BYTES + 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is emptied for each case because the clock stands still: a leftover corrupt
        // file would hold the name, and this one would get the suffix -2.
        std::filesystem::remove_all(scratch.Path());
        std::filesystem::create_directories(scratch.Path());
        lines.lines.clear();
        ASSERT_TRUE(Start()->Store(*Record(1)));
        ASSERT_TRUE(Start()->Store(*Record(2)));
        c.spoil(main);
        const std::vector<std::uint8_t> spoiled = Bytes(main);

        std::unique_ptr<FileSaveStorage> restarted = Start();
        EXPECT_EQ(LoadedStep(*restarted), 1);
        const std::string aside = main + ".corrupt-" + NOW_STAMP;
        EXPECT_EQ(Files(),
                  (std::vector<std::string>{"global.save.bak",
                                            "global.save.corrupt-" + std::string(NOW_STAMP)}));
        EXPECT_EQ(Bytes(aside), spoiled);  // kept as it was, never written over
        EXPECT_TRUE(Logged("The save file " + main + " cannot be read"));
        EXPECT_TRUE(Logged("Loading from file @ " + backup));

        // The next save takes the missing file's place; the backup stays the good one.
        ASSERT_TRUE(restarted->Store(*Record(3)));
        EXPECT_EQ(StepIn(main), 3);
        EXPECT_EQ(StepIn(backup), 1);
        EXPECT_EQ(Bytes(aside), spoiled);
    }
}

TEST_F(SaveFileTest, WhenNeitherCanBeReadBothAreKeptAsideAndTheLoadFails) {
    ASSERT_TRUE(storage->Store(*Record(1)));
    ASSERT_TRUE(storage->Store(*Record(2)));
    Put(main, "garbage");
    Put(backup, "more garbage");
    const ISaveStorage::LoadResult loaded = Start()->Load();
    // Failed, not NoSave: files were there but none could be read.
    EXPECT_EQ(loaded.Status, ISaveStorage::LoadStatus::Failed);
    EXPECT_NE(loaded.Reason.find("neither the save file nor its backup"), std::string::npos);
    const std::string stamp = std::string(".corrupt-") + NOW_STAMP;
    EXPECT_EQ(Files(),
              (std::vector<std::string>{"global.save.bak" + stamp, "global.save" + stamp}));
}

TEST_F(SaveFileTest, FilesKeptAsideInOneSecondGetTheirOwnNames) {
    Put(main, "garbage");
    EXPECT_EQ(Start()->Load().Status, ISaveStorage::LoadStatus::Failed);
    // The first load moved the garbage away, so the path is free for a second file within the same
    // second.
    Put(main, "garbage again");
    EXPECT_EQ(Start()->Load().Status, ISaveStorage::LoadStatus::Failed);
    const std::string aside = std::string("global.save.corrupt-") + NOW_STAMP;
    EXPECT_EQ(Files(), (std::vector<std::string>{aside, aside + "-2"}));
}

TEST_F(SaveFileTest, AFailedWriteIsReportedAndLeavesThePreviousSave) {
    struct Case {
        const char* name;
        std::function<void(SaveTest::FaultyFileStore&)> fault;
    };
    // A store writes the temporary file, renames the old save to the backup, then renames the new
    // file into place, so failRename 1 and 2 hit those two renames. In the second case the old
    // save has already left its place and must be moved back; the file store fails one rename
    // only, so that move succeeds.
    const Case cases[] = {
        {"full disk", [](SaveTest::FaultyFileStore& f) { f.diskFull = true; }},
        {"read-only folder", [](SaveTest::FaultyFileStore& f) { f.readOnly = true; }},
        {"the old save cannot become the backup",
         [](SaveTest::FaultyFileStore& f) { f.failRename = 1; }},
        {"the new save cannot be renamed into place",
         [](SaveTest::FaultyFileStore& f) { f.failRename = 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(scratch.Path());
        std::filesystem::create_directories(scratch.Path());
        files = SaveTest::FaultyFileStore();
        lines.lines.clear();
        std::unique_ptr<FileSaveStorage> game = Start();
        ASSERT_TRUE(game->Store(*Record(1)));
        ASSERT_TRUE(game->Store(*Record(2)));

        // Set after two good saves, so renames are counted from the third one.
        c.fault(files);
        EXPECT_FALSE(game->Store(*Record(3)));
        EXPECT_TRUE(Logged("the previous save is kept"));
        // Assigned in place, so the game's storage, which works on this same store, is free of the
        // fault too.
        files = SaveTest::FaultyFileStore();
        EXPECT_EQ(StepIn(main), 2);
        // A half-written file is removed after a full disk; in the read-only case none was
        // created.
        EXPECT_FALSE(std::filesystem::exists(game->TemporaryPath()));
        EXPECT_EQ(LoadedStep(*Start()), 2);
        // Once the fault is gone, saving works again.
        EXPECT_TRUE(game->Store(*Record(4)));
        EXPECT_EQ(LoadedStep(*Start()), 4);
    }
}

TEST_F(SaveFileTest, ACrashBetweenWriteAndRenameLosesNothing) {
    ASSERT_TRUE(storage->Store(*Record(1)));
    ASSERT_TRUE(storage->Store(*Record(2)));
    files.crashAtRename = 1;  // the new file is written and flushed, then the process dies
    EXPECT_THROW(storage->Store(*Record(3)), SimulatedCrash);
    // The exception leaves the store without any tidying up, as a real death would, so the
    // complete record 3 stays in the temporary file.
    EXPECT_TRUE(std::filesystem::exists(storage->TemporaryPath()));

    std::unique_ptr<FileSaveStorage> restarted = Start();
    // Record 3 is not picked up from the temporary file: a file never renamed into place does not
    // count as a save.
    EXPECT_EQ(LoadedStep(*restarted), 2);
    ASSERT_TRUE(restarted->Store(*Record(4)));
    // The next save reuses the temporary path and leaves nothing behind there.
    EXPECT_EQ(Files(), (std::vector<std::string>{"global.save", "global.save.bak"}));
    EXPECT_EQ(StepIn(backup), 2);
}

TEST_F(SaveFileTest, ACrashBetweenTheTwoRenamesFallsBackOnTheBackup) {
    ASSERT_TRUE(storage->Store(*Record(1)));
    ASSERT_TRUE(storage->Store(*Record(2)));
    files.crashAtRename = 2;  // the old save became the backup; the new one is not in place
    EXPECT_THROW(storage->Store(*Record(3)), SimulatedCrash);
    EXPECT_FALSE(std::filesystem::exists(main));

    std::unique_ptr<FileSaveStorage> restarted = Start();
    EXPECT_EQ(LoadedStep(*restarted), 2);
    EXPECT_TRUE(Logged("There is no save file at " + main + ", only its backup"));
    ASSERT_TRUE(restarted->Store(*Record(5)));
    EXPECT_EQ(StepIn(main), 5);
    // With no main file there was nothing to move, so the backup was not replaced.
    EXPECT_EQ(StepIn(backup), 2);
}

TEST_F(SaveFileTest, AHalfWrittenTemporaryFileIsIgnored) {
    ASSERT_TRUE(storage->Store(*Record(1)));
    Put(storage->TemporaryPath(), "half a sav");
    EXPECT_EQ(LoadedStep(*Start()), 1);
}

// When an unreadable file cannot even be renamed aside, the next save replaces it rather
// than making it the backup: the readable backup survives.
TEST_F(SaveFileTest, AnUnreadableFileThatCannotBeMovedNeverBecomesTheBackup) {
    ASSERT_TRUE(storage->Store(*Record(1)));
    ASSERT_TRUE(storage->Store(*Record(2)));
    Put(main, "garbage");
    // This catches the rename that would move the garbage aside during the load, so it stays under
    // the main name.
    files.failRename = 1;
    std::unique_ptr<FileSaveStorage> restarted = Start();
    EXPECT_EQ(LoadedStep(*restarted), 1);
    EXPECT_TRUE(Logged("Could not keep " + main + " aside"));
    // Saved by the same storage that found the file unreadable. The usual rename of the main file
    // would have put the garbage over record 1.
    ASSERT_TRUE(restarted->Store(*Record(3)));
    EXPECT_EQ(StepIn(main), 3);
    EXPECT_EQ(StepIn(backup), 1);
}

// The save service on the file: the log lines of a start, in order, and what a first and a
// second launch give.
class SavesOnFileTest : public SaveFileTest {
protected:
    // One run of the game. The storage is declared before the service that is built on it, and the
    // counter before the subscription that raises it.
    struct Game {
        Game(SavesOnFileTest& test) : storage(test.Start()), saves(*storage, test.log) {}
        std::unique_ptr<FileSaveStorage> storage;
        PlayerSavesService saves;
        bool isFirstLaunch = false;
        int loadedEvents = 0;
        Core::Subscription loaded = saves.OnSaveLoaded.Subscribe([this] { ++loadedEvents; });
    };
};

TEST_F(SavesOnFileTest, AFirstLaunchThenASecondOne) {
    Game first(*this);
    EXPECT_EQ(first.saves.GLOBAL_SAVE_PATH(), main);
    first.saves.LoadPlayerData(first.isFirstLaunch);
    EXPECT_TRUE(first.isFirstLaunch);
    // The event comes for a newly created record as well as for a loaded one.
    EXPECT_EQ(first.loadedEvents, 1);
    EXPECT_EQ(lines.lines,
              (std::vector<std::string>{"Loading from file @ " + main, "Create player data"}));
    first.saves.SetLastUpdatedTime(NOW);
    first.saves.SaveCurrentData();
    EXPECT_EQ(lines.lines.back(), "Saving to file @ " + main);

    lines.lines.clear();
    // What the second game knows of the first comes through the file.
    Game second(*this);
    second.saves.LoadPlayerData(second.isFirstLaunch);
    EXPECT_FALSE(second.isFirstLaunch);
    EXPECT_EQ(second.loadedEvents, 1);
    EXPECT_EQ(lines.lines,
              (std::vector<std::string>{"Loading from file @ " + main, "Read player data"}));
    EXPECT_EQ(second.saves.GlobalSave()->LastUpdatedTime, NOW);
    EXPECT_EQ(second.saves.GlobalSave()->PlayerPocket.GetResourceValue("Soft"), 100.0f);
}

TEST_F(SavesOnFileTest, WithNothingReadableTheGameStartsAsAFirstLaunch) {
    Put(main, "garbage");
    Put(backup, "garbage");
    Game game(*this);
    game.saves.LoadPlayerData(game.isFirstLaunch);
    // The storage reports Failed here, and the service turns that into a first launch with a new
    // record of 100 Soft.
    EXPECT_TRUE(game.isFirstLaunch);
    EXPECT_EQ(game.saves.GlobalSave()->PlayerPocket.GetResourceValue("Soft"), 100.0f);
    EXPECT_EQ(lines.lines.front(), "Loading from file @ " + main);
    EXPECT_EQ(lines.lines.back(), "Create player data");
    EXPECT_TRUE(Logged("starting a new game"));
}

TEST_F(SavesOnFileTest, AFailedWriteIsNotTakenForASave) {
    Game game(*this);
    game.saves.LoadPlayerData(game.isFirstLaunch);
    // Set after the load, with no file yet on disk, so the save is the first operation to meet the
    // fault.
    files.readOnly = true;
    EXPECT_FALSE(game.saves.SaveRecord());
    EXPECT_FALSE(std::filesystem::exists(main));
}

}  // namespace
