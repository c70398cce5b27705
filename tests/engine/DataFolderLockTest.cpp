// One game per data folder: the lock is exclusive while held, free again once let go, and a
// folder where no lock file can be made is reported rather than taken for locked.
#include "engine/DataFolderLock.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/TempFolder.h"

namespace {

using Engine::DataFolderLock;
using State = DataFolderLock::State;

TEST(DataFolderLock, OnlyOneHolderAtATimeAndFreeOnceLetGo) {
    TempFolder folder;
    auto first = std::make_unique<DataFolderLock>(folder.Path());
    ASSERT_EQ(first->GetState(), State::Held) << first->Error();
    EXPECT_TRUE(first->Error().empty());

    const DataFolderLock second(folder.Path());  // another open of the file, as a second copy
    EXPECT_EQ(second.GetState(), State::Taken);
    EXPECT_NE(second.Error().find("another copy of the game is using the data folder"),
              std::string::npos)
        << second.Error();

    first.reset();
    const DataFolderLock third(folder.Path());
    EXPECT_EQ(third.GetState(), State::Held);
}

TEST(DataFolderLock, AFolderThatCannotHoldTheLockFileIsReportedAsFailed) {
    TempFolder folder;
    const DataFolderLock lock(folder.Path() / "missing" / "deeper");
    EXPECT_EQ(lock.GetState(), State::Failed);
    EXPECT_NE(lock.Error().find("cannot open"), std::string::npos) << lock.Error();
}

}  // namespace
