// The save file against a real .NET BinaryFormatter (Mono), both ways: files we write are
// read by the peer and printed field by field, and files the peer writes are read by us
// into the same record.
#include <gtest/gtest.h>

#include "interop/PeerProcess.h"
#include "interop/PeerText.h"
#include "interop/SampleRecords.h"
#include "persistence/NrbfBytes.h"
#include "services/GlobalSaveGraph.h"

using InteropTest::PeerRun;
using InteropTest::RunPeer;
using NrbfTest::ScratchFolder;
using Services::GlobalSaveGraph;

namespace {

// The records the peer knows how to build (NrbfPeer.cs, Records.Build).
const char* const PEER_KINDS[] = {"newgame", "sample", "large", "extremes",
                                  "emptied", "spare",  "shared"};

std::unique_ptr<Entities::GlobalSave> EmptyRecord() {
    return std::make_unique<Entities::GlobalSave>();
}

}  // namespace

TEST(NrbfPeer, ReadsOurFilesFieldForField) {
    ScratchFolder scratch("interop-ours");
    struct Case {
        const char* name;
        std::unique_ptr<Entities::GlobalSave> record;
    };
    Case cases[] = {{"new game", Entities::GlobalSave::CreateNewGame()},
                    {"nothing at all", EmptyRecord()},
                    {"played, with extreme values", InteropTest::PlayedRecord()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = scratch.File("ours.save");
        InteropTest::WriteFile(file, GlobalSaveGraph().Write(*c.record));
        const PeerRun run = RunPeer({"read", file}, scratch);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, InteropTest::PeerText(*c.record));
        // The peer is another assembly: it found our classes by their full names.
        EXPECT_NE(run.err.find("remapped OrbitalHaul, Version=0.0.0.0"), std::string::npos)
            << run.err;
    }
}

TEST(NrbfPeer, WritesFilesWeReadIntoTheSameRecord) {
    ScratchFolder scratch("interop-theirs");
    for (const char* kind : PEER_KINDS) {
        SCOPED_TRACE(kind);
        const std::string file = scratch.File(std::string(kind) + ".save");
        const PeerRun write = RunPeer({"write", kind, file}, scratch);
        ASSERT_EQ(write.status, 0) << write.err;
        const PeerRun print = RunPeer({"print", kind}, scratch);
        ASSERT_EQ(print.status, 0) << print.err;
        const GlobalSaveGraph::ReadResult read =
            GlobalSaveGraph().Read(InteropTest::ReadFile(file));
        ASSERT_NE(read.Save, nullptr) << read.Error;
        EXPECT_EQ(InteropTest::PeerText(*read.Save), print.out);
    }
}

// The sample files the codec tests use are exactly what the peer writes today.
TEST(NrbfPeer, KeptSampleFilesAreThePeersOutput) {
    ScratchFolder scratch("interop-kept");
    for (const char* kind : PEER_KINDS) {
        SCOPED_TRACE(kind);
        const std::string file = scratch.File("peer.save");
        ASSERT_EQ(RunPeer({"write", kind, file}, scratch).status, 0);
        EXPECT_EQ(InteropTest::ReadFile(file), NrbfTest::ReadDataFile(std::string(kind) + ".save"));
    }
}
