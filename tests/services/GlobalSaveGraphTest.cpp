// The save record and the file's object graph: .NET-written records read into the record
// and write back byte for byte; every stored member round-trips bit for bit; a graph with
// an unknown class, member or member type is refused with the reason.
#include "services/GlobalSaveGraph.h"

#include <gtest/gtest.h>

#include <functional>

#include "interop/PeerText.h"
#include "interop/SampleRecords.h"
#include "persistence/NrbfBytes.h"
#include "persistence/NrbfReader.h"
#include "persistence/NrbfWriter.h"

using Persistence::NrbfGraph;
using Persistence::NrbfReader;
using Persistence::NrbfValue;
using Persistence::NrbfWriter;
using Services::GlobalSaveGraph;

namespace {

// Tests the step between the save record and the object graph of a .NET binary stream. Bytes
// become a graph in NrbfReader and then a record in FromGraph; ToGraph and NrbfWriter go the other
// way, and Read and Write join both steps. Files written by .NET are read and compared, our own
// records make the round trip, and a good graph is altered in one place at a time to be refused.
// Ref and MemberOf walk a graph by member name. A failed read gives a null Save and the reason in
// Error, so Save is checked first.
constexpr std::string_view PEER_LIBRARY =
    "NrbfPeer, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Stops at the graph, without building a record, so a test can alter it in between. EXPECT is used
// because ASSERT cannot leave a function that returns a value.
NrbfGraph ReadGraph(const std::string& file) {
    NrbfReader::Result read = NrbfReader::Read(NrbfTest::ReadDataFile(file));
    EXPECT_TRUE(read.ok) << read.error;
    return std::move(read.graph);
}

// Follows one reference and gives an index into graph.objects, so calls nest to walk down: the
// root's PlayerPocket, then its Items.
std::uint32_t Ref(const NrbfGraph& graph, std::uint32_t object, std::string_view member) {
    const NrbfValue* value = graph.FindMember(object, member);
    EXPECT_TRUE(value != nullptr && value->IsObject()) << member;
    return value->ObjectIndex();
}

// FindMember only gives read access; the cast is well defined because the graph passed in is not
// const. The reference leads into the graph, so assign through it at once, before objects are
// added.
NrbfValue& MemberOf(NrbfGraph& graph, std::uint32_t object, std::string_view member) {
    return const_cast<NrbfValue&>(*graph.FindMember(object, member));
}

}  // namespace

// Records the peer built by adding items one by one into new collections: ours, given the
// peer's library name, are the very same bytes.
TEST(GlobalSaveGraph, PeerRecordsReadAndWriteBackByteForByte) {
    for (const char* file : {"newgame.save", "sample.save", "large.save", "extremes.save"}) {
        SCOPED_TRACE(file);
        const std::vector<std::uint8_t> bytes = NrbfTest::ReadDataFile(file);
        const GlobalSaveGraph::ReadResult read = GlobalSaveGraph().Read(bytes);
        ASSERT_NE(read.Save, nullptr) << read.Error;
        // The reader takes the peer's files without being told their library name; the writer
        // needs it, as the name is part of the bytes.
        EXPECT_EQ(NrbfWriter::Write(GlobalSaveGraph(PEER_LIBRARY).ToGraph(*read.Save)), bytes);
    }
}

TEST(GlobalSaveGraph, ReadsTheSampleRecordsMembers) {
    const GlobalSaveGraph::ReadResult read =
        GlobalSaveGraph().Read(NrbfTest::ReadDataFile("sample.save"));
    ASSERT_NE(read.Save, nullptr) << read.Error;
    const Entities::GlobalSave& save = *read.Save;
    EXPECT_EQ(save.PlayerPocket.GetResourceValue("Soft"), 123.5f);
    ASSERT_EQ(save.Planets.size(), 2u);
    const Entities::Planet& planet = *save.Planets.at(0);
    EXPECT_EQ(planet.Progress(), 0.25f);
    EXPECT_EQ(planet.MineSpeedLevel(), 2);
    EXPECT_EQ(planet.CapacityLevel(), 4);
    EXPECT_TRUE(planet.IsOpen());
    EXPECT_EQ(planet.PlanetPocket().GetResourceValue("Iron"), 12.75f);
    EXPECT_EQ(planet.SpaceShipPocket().GetResourceValue("Iron"), 3.0f);
    // Stored order, not sorted: the list must come back as it was written.
    EXPECT_EQ(save.UnlockedAbilities, (std::vector<std::int32_t>{3, 9, 6}));
    EXPECT_EQ(save.Tasks, (std::vector<Entities::GameTask>{{0, 1, 5}, {1, 4, 0}}));
    ASSERT_EQ(save.Workshops.size(), 1u);
    EXPECT_EQ(save.Workshops[0]->RecipeId(), 2);
    EXPECT_EQ(save.Workshops[0]->SecondsPassed(), 1.5f);
    EXPECT_EQ(save.Workshops[0]->FrozenResources().GetResourceValue("Iron"), 4.0f);
    ASSERT_EQ(save.Recyclings.size(), 1u);
    EXPECT_EQ(save.Recyclings[0]->BenchId(), 1);
    EXPECT_EQ(save.Boosts, (std::array<std::int64_t, 3>{0, 1766000000, 5}));
    EXPECT_EQ(save.LastUpdatedTime, 1766012345);
}

// Shapes our own writer never makes but .NET does: emptied dictionaries, removals that
// reorder, lists with spare or no spare capacity, one pocket held twice, another assembly.
TEST(GlobalSaveGraph, ReadsEveryShapeDotNetWrites) {
    struct Case {
        const char* file;
        std::function<void(const Entities::GlobalSave&)> check;
    };
    const Case cases[] = {
        {"emptied.save",
         [](const Entities::GlobalSave& save) {
             const auto& items = save.PlayerPocket.Items();
             // ASSERT inside a lambda ends only the lambda; the loop goes on to the next file.
             ASSERT_EQ(items.size(), 3u);
             // "Gold" took the slot "Hard" left: .NET enumerates it second.
             EXPECT_EQ(items.begin()[1].first, "Gold");
             ASSERT_EQ(save.Planets.size(), 1u);
             EXPECT_TRUE(save.Planets.at(3)->PlanetPocket().Items().empty());
             EXPECT_TRUE(save.Workshops.at(0)->FrozenResources().Items().empty());
         }},
        {"spare.save",
         [](const Entities::GlobalSave& save) {
             EXPECT_EQ(save.UnlockedAbilities, std::vector<std::int32_t>{4});
             EXPECT_EQ(save.Tasks.size(), 3u);
             EXPECT_EQ(save.Workshops.size(), 1u);
             EXPECT_EQ(save.Recyclings.size(), 2u);
         }},
        {"shared.save",
         [](const Entities::GlobalSave& save) {
             // The file refers to one pocket object from more than one member, and each member
             // must still get its contents.
             const Entities::Planet& planet = *save.Planets.at(0);
             EXPECT_EQ(planet.PlanetPocket().GetResourceValue("Iron"), 2.0f);
             EXPECT_EQ(planet.SpaceShipPocket().GetResourceValue("Iron"), 2.0f);
             EXPECT_EQ(save.PlayerPocket.GetResourceValue("Iron"), 2.0f);
         }},
        {"other-assembly.save",
         [](const Entities::GlobalSave& save) {
             EXPECT_EQ(save.PlayerPocket.GetResourceValue("Soft"), 123.5f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const GlobalSaveGraph::ReadResult read =
            GlobalSaveGraph().Read(NrbfTest::ReadDataFile(c.file));
        ASSERT_NE(read.Save, nullptr) << read.Error;
        c.check(*read.Save);
    }
}

TEST(GlobalSaveGraph, EveryStoredMemberRoundTripsBitForBit) {
    const auto records = {InteropTest::PlayedRecord(), Entities::GlobalSave::CreateNewGame()};
    for (const auto& record : records) {
        const std::vector<std::uint8_t> bytes = GlobalSaveGraph().Write(*record);
        const GlobalSaveGraph::ReadResult read = GlobalSaveGraph().Read(bytes);
        ASSERT_NE(read.Save, nullptr) << read.Error;
        // The text compares the values and shows a difference readably; writing again compares
        // bytes, so a member lost in reading shows even if the text leaves it out.
        EXPECT_EQ(InteropTest::PeerText(*read.Save), InteropTest::PeerText(*record));
        EXPECT_EQ(GlobalSaveGraph().Write(*read.Save), bytes);
    }
}

// Amounts kept finer than a float in memory reach the file as the nearest float, which reads
// back as it was written.
TEST(GlobalSaveGraph, WritesEachPocketAmountAsTheNearestFloat) {
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold, and becomes 16777216;
    // 23600000.3 becomes 23600000; -3.0000001 becomes -3. 0.1 has no exact float either, and 1e40
    // lies beyond the largest finite one.
    const double amounts[] = {16777217.0, 23.6e6 + 0.3, 0.1, 1e40, -3.0000001};
    auto record = Entities::GlobalSave::CreateNewGame();
    Data::Pocket::ItemMap items;
    for (std::size_t i = 0; i < std::size(amounts); ++i) {
        items.TryAdd("Ore " + std::to_string(i), amounts[i]);
    }
    record->PlayerPocket.Restore(std::move(items));

    const GlobalSaveGraph::ReadResult read =
        GlobalSaveGraph().Read(GlobalSaveGraph().Write(*record));
    ASSERT_NE(read.Save, nullptr) << read.Error;
    for (std::size_t i = 0; i < std::size(amounts); ++i) {
        SCOPED_TRACE(amounts[i]);
        const double stored = read.Save->PlayerPocket.GetResourceValue("Ore " + std::to_string(i));
        // Narrowed and widened again in the test, then compared as doubles, so an amount stored
        // with more precision would fail.
        EXPECT_EQ(stored, static_cast<double>(static_cast<float>(amounts[i])));
    }
}

TEST(GlobalSaveGraph, WritesTheGamesLibraryNameAndTheDotNetShapes) {
    const NrbfGraph graph = GlobalSaveGraph().ToGraph(*InteropTest::PlayedRecord());
    ASSERT_EQ(graph.libraries.size(), 1u);
    EXPECT_EQ(graph.libraries[0], GlobalSaveGraph::LIBRARY_NAME);
    // A .NET list grows from 4 to 8 slots at the fifth Add, and its version counts the changes;
    // the record itself holds neither, so the writer has to work them out.
    const std::uint32_t abilities = Ref(graph, graph.root, "UnlockedAbilities");
    EXPECT_EQ(graph.ClassOf(abilities).name,
              "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, "
              "Culture=neutral, PublicKeyToken=b77a5c561934e089]]");
    // 5 items: the capacity after five Adds is 8, the version 5.
    EXPECT_EQ(graph.objects[Ref(graph, abilities, "_items")].valueCount, 8u);
    EXPECT_EQ(graph.FindMember(abilities, "_version")->AsInt32(), 5);
    const std::uint32_t tasks = Ref(graph, graph.root, "Tasks");
    EXPECT_EQ(graph.ClassOf(tasks).name,
              "System.Collections.Generic.List`1[[Entities.GameTask, OrbitalHaul, "
              "Version=0.0.0.0, Culture=neutral, PublicKeyToken=null]]");
    // Seven pocket items: 7 buckets; the comparer is shared with the planets' pockets.
    const std::uint32_t items = Ref(graph, Ref(graph, graph.root, "PlayerPocket"), "Items");
    // A .NET dictionary filled one by one has 3 buckets, then 7 from the fourth item, so seven
    // items still fit; the version again counts the Adds.
    EXPECT_EQ(graph.FindMember(items, "HashSize")->AsInt32(), 7);
    EXPECT_EQ(graph.FindMember(items, "Version")->AsInt32(), 7);
}

TEST(GlobalSaveGraph, RefusesGraphsThatAreNotTheRecord) {
    // change breaks one thing in a copy of the sample; reason is a part of the message the refusal
    // must give.
    struct Case {
        const char* name;
        std::function<void(NrbfGraph&)> change;
        const char* reason;
    };
    const Case cases[] = {
        {"another root class",
         [](NrbfGraph& g) { g.classes[g.objects[g.root].classInfo].name = "Entities.Other"; },
         "the root holds Entities.Other where a Entities.GlobalSave"},
        {"a renamed member",
         [](NrbfGraph& g) { g.classes[g.objects[g.root].classInfo].memberNames[11] = "Last"; },
         "where a Entities.GlobalSave with its known members belongs"},
        {"a member of another type",
         [](NrbfGraph& g) {
             // Members are picked by position, so this index and the 11 above depend on the order
             // of the record's stored members.
             g.classes[g.objects[g.root].classInfo].memberTypes[10].primitive =
                 Persistence::PrimitiveType::Int64;
         },
         "Entities.GlobalSave with its known members"},
        {"a null pocket", [](NrbfGraph& g) { MemberOf(g, g.root, "PlayerPocket") = NrbfValue(); },
         "PlayerPocket is null where a Data.Pocket belongs"},
        {"a bench where a pocket belongs",
         [](NrbfGraph& g) {
             const std::uint32_t workshops = Ref(g, g.root, "Workshops");
             // The bench is a valid object of a known class, so only the check of the expected
             // class can refuse it here.
             const std::uint32_t bench = g.Values(Ref(g, workshops, "_items"))[0].ObjectIndex();
             MemberOf(g, g.root, "PlayerPocket") = NrbfValue::Object(bench);
         },
         "PlayerPocket holds Entities.Bench where a Data.Pocket"},
        {"a list counting more items than its array",
         [](NrbfGraph& g) {
             // The sample's three abilities sit in an array of 4, so going by a size of 10 would
             // read past its end.
             MemberOf(g, Ref(g, g.root, "UnlockedAbilities"), "_size") = NrbfValue::Int32(10);
         },
         "UnlockedAbilities counts 10 items in an array of 4"},
        {"a null task",
         [](NrbfGraph& g) { g.Values(Ref(g, Ref(g, g.root, "Tasks"), "_items"))[0] = NrbfValue(); },
         "a task is null"},
        {"a resource held twice",
         [](NrbfGraph& g) {
             const std::uint32_t items = Ref(g, Ref(g, g.root, "PlayerPocket"), "Items");
             const auto pairs = g.Values(Ref(g, items, "KeyValuePairs"));
             // Copied out first; the second pair then refers to the same key string as the first.
             const NrbfValue firstKey = *g.FindMember(pairs[0].ObjectIndex(), "key");
             MemberOf(g, pairs[1].ObjectIndex(), "key") = firstKey;
         },
         "PlayerPocket holds resource \"Soft\" twice"},
        {"pairs without buckets",
         [](NrbfGraph& g) {
             const std::uint32_t items = Ref(g, Ref(g, g.root, "PlayerPocket"), "Items");
             // In .NET no buckets means a dictionary that has no pairs, so the pairs left in place
             // contradict it.
             MemberOf(g, items, "HashSize") = NrbfValue::Int32(0);
         },
         "PlayerPocket has pairs but no buckets"},
        {"a dictionary of other types",
         [](NrbfGraph& g) {
             const std::uint32_t items = Ref(g, Ref(g, g.root, "PlayerPocket"), "Items");
             std::string& name = g.classes[g.objects[items].classInfo].name;
             // 13 is the length of System.Single. Only the class name changes; the stored pairs
             // stay as they were.
             name.replace(name.find("System.Single"), 13, "System.Double");
         },
         "PlayerPocket holds System.Collections.Generic.Dictionary`2[[System.String"},
        {"two boosts instead of three",
         [](NrbfGraph& g) {
             NrbfGraph::Object& boosts = g.objects[Ref(g, g.root, "Boosts")];
             // Both the count and the length are changed so that the array agrees with itself and
             // only the number of boosts is wrong.
             boosts.valueCount = 2;
             boosts.lengths = {2};
         },
         "Boosts holds 2 end times instead of 3"},
        {"an ability list of longs",
         [](NrbfGraph& g) {
             // The list's own class still says Int32; only its array disagrees.
             g.objects[Ref(g, Ref(g, g.root, "UnlockedAbilities"), "_items")]
                 .elementType.primitive = Persistence::PrimitiveType::Int64;
         },
         "UnlockedAbilities holds an array of another type"},
        {"a string where a list belongs",
         [](NrbfGraph& g) { MemberOf(g, g.root, "Tasks") = NrbfValue::Object(g.AddString("x")); },
         "Tasks holds a string where a System.Collections.Generic.List`1"},
    };
    const NrbfGraph sample = ReadGraph("sample.save");
    // The untouched sample has to be accepted, or the refusals below would prove nothing about the
    // changes.
    ASSERT_NE(GlobalSaveGraph().FromGraph(sample).Save, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so changes do not add up.
        NrbfGraph graph = sample;
        c.change(graph);
        const GlobalSaveGraph::ReadResult read = GlobalSaveGraph().FromGraph(graph);
        EXPECT_EQ(read.Save, nullptr);
        EXPECT_NE(read.Error.find(c.reason), std::string::npos) << read.Error;
    }
}
