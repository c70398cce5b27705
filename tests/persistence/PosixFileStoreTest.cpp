// The save file's POSIX operations: what they do and how they fail.
#include "persistence/PosixFileStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "persistence/ScratchFolder.h"

using Persistence::PosixFileStore;

TEST(PosixFileStore, WritesReadsRenamesAndRemoves) {
    NrbfTest::ScratchFolder scratch("posix-files");
    PosixFileStore files;
    const std::string a = scratch.File("a");
    const std::string b = scratch.File("b");
    std::string error;
    const std::vector<std::uint8_t> first = {1, 2, 3, 4, 5};
    const std::vector<std::uint8_t> second = {9};
    // The two files start out with the same five bytes, so the later contents tell which operation
    // changed which file.
    ASSERT_TRUE(files.WriteDurably(a, first, error)) << error;
    ASSERT_TRUE(files.WriteDurably(b, first, error)) << error;
    // The new content is shorter than the old. A write that did not truncate would leave 9, 2, 3,
    // 4, 5 behind.
    ASSERT_TRUE(files.WriteDurably(a, second, error)) << error;  // replaces, never appends

    std::vector<std::uint8_t> read;
    ASSERT_TRUE(files.Read(a, 100, read, error)) << error;
    EXPECT_EQ(read, second);
    ASSERT_TRUE(files.Rename(a, b, error)) << error;  // over an existing file
    EXPECT_FALSE(files.Exists(a));
    // `b` held five bytes before the rename, so reading the single 9 shows that `a` took its
    // place. `read` already has one byte from the earlier call, so this also shows that Read
    // replaces the buffer's content instead of adding to it.
    ASSERT_TRUE(files.Read(b, 100, read, error)) << error;
    EXPECT_EQ(read, second);
    EXPECT_TRUE(files.SyncFolder(scratch.Path().string(), error)) << error;
    EXPECT_TRUE(files.Remove(b, error)) << error;
    // Remove reports success when the file is already absent, so a caller need not check Exists
    // first.
    EXPECT_TRUE(files.Remove(b, error)) << "removing what is gone is fine";
    EXPECT_FALSE(files.Exists(b));
}

TEST(PosixFileStore, FailuresSayWhat) {
    NrbfTest::ScratchFolder scratch("posix-faults");
    PosixFileStore files;
    std::string error;
    std::vector<std::uint8_t> read;
    const std::vector<std::uint8_t> bytes(64, 7);

    EXPECT_FALSE(files.Read(scratch.File("missing"), 100, read, error));
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;

    ASSERT_TRUE(files.WriteDurably(scratch.File("big"), bytes, error));
    // The limit is inclusive: 63 refuses the 64-byte file, and 64 below accepts it.
    EXPECT_FALSE(files.Read(scratch.File("big"), 63, read, error));
    EXPECT_NE(error.find("holds 64 bytes, more than the 63"), std::string::npos) << error;
    EXPECT_TRUE(files.Read(scratch.File("big"), 64, read, error)) << error;

    // WriteDurably does not create missing parent folders; it fails and names the step that
    // failed.
    EXPECT_FALSE(files.WriteDurably(scratch.File("no-such-folder/x"), bytes, error));
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
    EXPECT_FALSE(files.Rename(scratch.File("missing"), scratch.File("y"), error));
    // A folder exists and can be opened for reading on POSIX, so refusing it takes a check of the
    // file's kind and not just a failed open.
    EXPECT_FALSE(files.Read(scratch.Path().string(), 100, read, error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    // An ordinary open of a pipe for reading blocks until someone opens it for writing. Nobody
    // does here, so a Read that opened it that way would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(scratch.File("pipe").c_str(), 0644), 0);
    EXPECT_FALSE(files.Read(scratch.File("pipe"), 100, read, error)) << "and no wait for a writer";
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}

TEST(PosixFileStore, LocateTellsAbsentFromCannotTell) {
    NrbfTest::ScratchFolder scratch("posix-locate");
    PosixFileStore files;
    std::string error;
    using Presence = Persistence::IFileStore::Presence;
    EXPECT_EQ(files.Locate(scratch.File("missing"), error), Presence::Absent);
    ASSERT_TRUE(files.WriteDurably(scratch.File("here"), std::vector<std::uint8_t>(3, 1), error));
    EXPECT_EQ(files.Locate(scratch.File("here"), error), Presence::Present);
    // The path goes through a regular file as if it were a folder. Nothing can exist there, so the
    // answer is a definite Absent and not an error.
    EXPECT_EQ(files.Locate(scratch.File("here") + "/below", error), Presence::Absent);
    const std::string loop = scratch.File("loop");
    // The link points to itself, so resolving any path through it fails without showing whether
    // the file exists. That must come back as Unknown: a caller told Absent could take an
    // unreachable save for a missing one.
    ASSERT_EQ(::symlink(loop.c_str(), loop.c_str()), 0);
    EXPECT_EQ(files.Locate(loop + "/global.save", error), Presence::Unknown);
    EXPECT_NE(error.find("cannot look for"), std::string::npos) << error;
}
