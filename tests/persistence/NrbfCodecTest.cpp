// The save codec against real .NET output and the format's documented shapes: files the
// peer wrote read and write back byte for byte; hand-made streams show each shape.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "persistence/NrbfBytes.h"
#include "persistence/NrbfReader.h"
#include "persistence/NrbfWriter.h"

using NrbfTest::Bytes;
using Persistence::BinaryArrayType;
using Persistence::BinaryType;
using Persistence::NrbfGraph;
using Persistence::NrbfReader;
using Persistence::NrbfValue;
using Persistence::NrbfWriter;
using Persistence::PrimitiveType;

namespace {

// Exercises NrbfReader and NrbfWriter through NrbfGraph, the in-memory form between them. Tests
// either read peer files and walk the graph by object index, or build a graph or byte stream by
// hand and compare what comes out. ReadOk reports a failed read with its error and offset, then
// moves the graph out of the result; Member follows a named member to the object it refers to.
// Values refer to objects by index into graph.objects, so equal indices mean the same shared
// object and not merely equal contents.
NrbfGraph ReadOk(const std::vector<std::uint8_t>& bytes) {
    NrbfReader::Result result = NrbfReader::Read(bytes);
    EXPECT_TRUE(result.ok) << result.error << " at byte " << result.offset;
    return std::move(result.graph);
}

// Returns the object itself, by reference into the graph, so the graph must outlive the result.
// Going a level deeper needs an index, which is why the tests also call FindMember and ObjectIndex
// directly.
const NrbfGraph::Object& Member(const NrbfGraph& graph, std::uint32_t object,
                                std::string_view name) {
    const NrbfValue* value = graph.FindMember(object, name);
    EXPECT_NE(value, nullptr) << name;
    EXPECT_TRUE(value != nullptr && value->IsObject()) << name;
    return graph.objects.at(value->ObjectIndex());
}

constexpr std::string_view PEER_LIBRARY =
    "NrbfPeer, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

}  // namespace

TEST(NrbfCodec, PeerFilesReadAndWriteBackByteForByte) {
    for (const std::string& name : NrbfTest::PeerFiles()) {
        SCOPED_TRACE(name);
        const std::vector<std::uint8_t> bytes = NrbfTest::ReadDataFile(name);
        // The stream header alone takes 17 bytes, one for the record type and four 32-bit numbers.
        // A file that cannot be opened reads as empty and stops here, before the codec is blamed.
        ASSERT_GT(bytes.size(), 17u);
        const NrbfGraph graph = ReadOk(bytes);
        const std::vector<std::uint8_t> written = NrbfWriter::Write(graph);
        EXPECT_EQ(written, bytes);
        // Reading the written bytes again also checks SameAs on two graphs that were built
        // separately.
        EXPECT_TRUE(ReadOk(written).SameAs(graph));
    }
}

TEST(NrbfCodec, SampleGraphHasTheRecordsShapes) {
    const NrbfGraph graph = ReadOk(NrbfTest::ReadDataFile("sample.save"));
    ASSERT_EQ(graph.libraries.size(), 1u);
    EXPECT_EQ(graph.libraries[0], PEER_LIBRARY);
    const NrbfGraph::ClassInfo& root = graph.ClassOf(graph.root);
    EXPECT_EQ(root.name, "Entities.GlobalSave");
    // This is an index into graph.libraries, not the library id used in the stream.
    EXPECT_EQ(root.library, 0);
    const std::vector<std::string> members = {"PlayerPocket",
                                              "Planets",
                                              "UnlockedAbilities",
                                              "Tasks",
                                              "Workshops",
                                              "Recyclings",
                                              "LastFirstBenchUnlockedRecepie",
                                              "LastSecondBenchUnlockedRecepie",
                                              "Boosts",
                                              "BoostPlanetId",
                                              "TutorialStep",
                                              "LastUpdatedTime"};
    EXPECT_EQ(root.memberNames, members);

    // Boosts: a primitive Int64 array [0, 1766000000, 5].
    const NrbfGraph::Object& boosts = Member(graph, graph.root, "Boosts");
    EXPECT_EQ(boosts.elementType, NrbfGraph::MemberType::Primitive(PrimitiveType::Int64));
    ASSERT_EQ(graph.Values(boosts).size(), 3u);
    EXPECT_EQ(graph.Values(boosts)[1].AsInt64(), 1766000000);

    // UnlockedAbilities: List`1 with _items at capacity 4, _size 3, _version 3.
    const NrbfGraph::Object& abilities = Member(graph, graph.root, "UnlockedAbilities");
    const std::uint32_t abilitiesIndex =
        graph.FindMember(graph.root, "UnlockedAbilities")->ObjectIndex();
    EXPECT_EQ(graph.classes[abilities.classInfo].name,
              "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, "
              "Culture=neutral, PublicKeyToken=b77a5c561934e089]]");
    // The list's backing array is stored whole, spare slot included. The number of real elements
    // is _size, so a reader of the list must stop at 3 although four values are present.
    EXPECT_EQ(graph.Values(Member(graph, abilitiesIndex, "_items")).size(), 4u);
    EXPECT_EQ(graph.FindMember(abilitiesIndex, "_size")->AsInt32(), 3);
    EXPECT_EQ(graph.FindMember(abilitiesIndex, "_version")->AsInt32(), 3);

    // The pocket's dictionary: Version, Comparer, HashSize, KeyValuePairs of inline structs.
    const std::uint32_t pocket = graph.FindMember(graph.root, "PlayerPocket")->ObjectIndex();
    const std::uint32_t items = graph.FindMember(pocket, "Items")->ObjectIndex();
    EXPECT_EQ(graph.ClassOf(items).memberNames,
              (std::vector<std::string>{"Version", "Comparer", "HashSize", "KeyValuePairs"}));
    EXPECT_EQ(graph.FindMember(items, "HashSize")->AsInt32(), 3);
    const NrbfGraph::Object& pairs = Member(graph, items, "KeyValuePairs");
    ASSERT_EQ(graph.Values(pairs).size(), 3u);
    const std::uint32_t firstPair = graph.Values(pairs)[0].ObjectIndex();
    // A key/value pair is a .NET struct, so it sits inside the array without an identity of its
    // own. In the graph it is still an entry in objects, marked by this flag.
    EXPECT_TRUE(graph.objects[firstPair].inlineStruct);
    EXPECT_EQ(Member(graph, firstPair, "key").text, "Soft");
    EXPECT_EQ(graph.FindMember(firstPair, "value")->AsSingle(), 123.5f);
}

TEST(NrbfCodec, NeverFilledDictionariesHaveThreeMembersAndShareTheComparer) {
    const NrbfGraph graph = ReadOk(NrbfTest::ReadDataFile("sample.save"));
    const std::uint32_t planets = graph.FindMember(graph.root, "Planets")->ObjectIndex();
    const NrbfGraph::Object& pairs = Member(graph, planets, "KeyValuePairs");
    ASSERT_EQ(graph.Values(pairs).size(), 2u);
    // Planet 1 never mined: both its pockets' dictionaries were never added to.
    const std::uint32_t planet1 =
        graph.FindMember(graph.Values(pairs)[1].ObjectIndex(), "value")->ObjectIndex();
    const std::uint32_t empty =
        graph.FindMember(graph.FindMember(planet1, "_planetPocket")->ObjectIndex(), "Items")
            ->ObjectIndex();
    // The dictionary leaves out KeyValuePairs altogether when it has never held anything. Code
    // that looks the member up must therefore expect it to be absent.
    EXPECT_EQ(graph.ClassOf(empty).memberNames,
              (std::vector<std::string>{"Version", "Comparer", "HashSize"}));
    const std::uint32_t full =
        graph.FindMember(graph.FindMember(graph.root, "PlayerPocket")->ObjectIndex(), "Items")
            ->ObjectIndex();
    // Comparing indices tests identity: both dictionaries must point at one comparer object, not
    // at two with the same contents.
    EXPECT_EQ(graph.FindMember(empty, "Comparer")->ObjectIndex(),
              graph.FindMember(full, "Comparer")->ObjectIndex());
    EXPECT_EQ(graph.ClassOf(graph.FindMember(full, "Comparer")->ObjectIndex()).name,
              "System.Collections.Generic.GenericEqualityComparer`1[[System.String, mscorlib, "
              "Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]]");
}

TEST(NrbfCodec, ExtremeFloatsAndNonAsciiKeysKeepTheirBits) {
    const NrbfGraph graph = ReadOk(NrbfTest::ReadDataFile("extremes.save"));
    const std::uint32_t items =
        graph.FindMember(graph.FindMember(graph.root, "PlayerPocket")->ObjectIndex(), "Items")
            ->ObjectIndex();
    const NrbfGraph::Object& pairs = Member(graph, items, "KeyValuePairs");
    struct Case {
        std::string key;
        std::uint32_t bits;
    };
    // The order matters, because the loop below matches case i with stored pair i. The keys
    // include characters of two, three and four UTF-8 bytes.
    const Case cases[] = {{"Soft", 0xFFC00000u},
                          {"Hard", 0x80000000u},
                          {"\u0416\u0435\u043B\u0435\u0437\u043E", 0x7F800000u},
                          {"\u9244", 0xFF800000u},
                          {"\U0001F680 Rocket", 0x7F7FFFFFu},
                          {"Dust", 0x00000001u},
                          {"", 0xFF7FFFFFu}};
    ASSERT_EQ(graph.Values(pairs).size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].key);
        const std::uint32_t pair = graph.Values(pairs)[i].ObjectIndex();
        EXPECT_EQ(Member(graph, pair, "key").text, cases[i].key);
        // The raw bits are compared because a float comparison would fail for NaN and would accept
        // 0 in place of -0.
        EXPECT_EQ(graph.FindMember(pair, "value")->Bits(), cases[i].bits);
    }
}

TEST(NrbfCodec, EmptiedDictionaryKeepsFourMembersWithNoPairs) {
    const NrbfGraph graph = ReadOk(NrbfTest::ReadDataFile("emptied.save"));
    const std::uint32_t planets = graph.FindMember(graph.root, "Planets")->ObjectIndex();
    // HashSize is the size of the bucket table, not the number of entries: it is 3 here while only
    // one pair is stored.
    EXPECT_EQ(graph.FindMember(planets, "HashSize")->AsInt32(), 3);
    EXPECT_EQ(graph.Values(Member(graph, planets, "KeyValuePairs")).size(), 1u);
    const std::uint32_t planet =
        graph
            .FindMember(graph.Values(Member(graph, planets, "KeyValuePairs"))[0].ObjectIndex(),
                        "value")
            ->ObjectIndex();
    const std::uint32_t items =
        graph.FindMember(graph.FindMember(planet, "_planetPocket")->ObjectIndex(), "Items")
            ->ObjectIndex();
    // A dictionary that was filled and then emptied still writes KeyValuePairs, with no elements.
    // It differs in shape from one never filled, which has three members, and the graph has to
    // keep that difference for the file to write back unchanged.
    EXPECT_EQ(graph.ClassOf(items).memberNames.size(), 4u);
    EXPECT_TRUE(graph.Values(Member(graph, items, "KeyValuePairs")).empty());
}

TEST(NrbfCodec, TheDocumentedBytesOfAPrimitiveArrayAndAString) {
    // Boosts [0, 1766000000, 5] and the string "Soft", as a .NET writer lays them out.
    NrbfGraph graph;
    const std::int32_t library = graph.AddLibrary(std::string(PEER_LIBRARY));
    NrbfGraph::ClassInfo info;
    info.name = "Holder";
    info.library = library;
    info.memberNames = {"Boosts", "Name"};
    // Types run parallel to the member names, so entry 0 describes Boosts and entry 1 describes
    // Name.
    info.memberTypes = {NrbfGraph::MemberType::PrimitiveArray(PrimitiveType::Int64),
                        NrbfGraph::MemberType::String()};
    const std::uint32_t holder = graph.AddClass(info);
    // The array and the string must be added before the holder, because the holder's values need
    // their indices. The ids in the stream are separate from these indices: the array is object 0
    // here but gets id 3.
    const std::uint32_t boosts =
        graph.AddArray(NrbfGraph::MemberType::Primitive(PrimitiveType::Int64),
                       {NrbfValue::Int64(0), NrbfValue::Int64(1766000000), NrbfValue::Int64(5)});
    const std::uint32_t name = graph.AddString("Soft");
    graph.root = graph.AddObject(holder, {NrbfValue::Object(boosts), NrbfValue::Object(name)});

    Bytes expected;
    // The header is record type 0, root id 1, header id -1 and version 1.0, each number as four
    // little-endian bytes.
    expected.Raw({0x00, 0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0, 0, 0, 0, 0, 0, 0});
    // The library record comes before the class that names it, and takes id 2 from the same
    // numbering as the objects.
    expected.U8(12).I32(2).Lps(PEER_LIBRARY);
    // After the names come all the type bytes (7 primitive array, 1 string) and only then the
    // extra type information. The 9 says the array holds Int64; a string needs no extra byte. The
    // final number is the library id.
    expected.U8(5).I32(1).Lps("Holder").I32(2).Lps("Boosts").Lps("Name").U8(7).U8(1).U8(9).I32(2);
    expected.U8(9).I32(3);                                          // Boosts: a reference to id 3
    expected.Raw({0x06, 0x04, 0, 0, 0, 0x04, 'S', 'o', 'f', 't'});  // "Soft" inline, id 4
    // The array follows the object that refers to it. Its record holds the id, the length 3 and
    // the element type 9, then bare values with no record byte for each.
    expected.Raw({0x0F, 0x03, 0, 0, 0, 0x03, 0, 0, 0, 0x09});       // then the array, id 3
    // 1766000000 is 0x69430580, so its low bytes come first as 80 05 43 69, followed by four zero
    // bytes to fill the 64 bits.
    expected.Raw(
        {0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x05, 0x43, 0x69, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0});
    expected.End();
    EXPECT_EQ(NrbfWriter::Write(graph), expected.data);
}

TEST(NrbfCodec, LongStringsTakeATwoByteLength) {
    NrbfGraph graph;
    graph.root = graph.AddString(std::string(200, 'x'));
    const std::vector<std::uint8_t> bytes = NrbfWriter::Write(graph);
    // header (17), 06, id, then C8 01 for 200.
    ASSERT_GT(bytes.size(), 24u);
    // Lengths are stored seven bits at a time, lowest first, with the high bit set when more
    // follow. 200 is 1 * 128 + 72, so the first byte is 72 | 0x80 = 0xC8 and the second is 1.
    // Offset 22 is the 17-byte header, the record byte and the four-byte id.
    EXPECT_EQ(bytes[22], 0xC8);
    EXPECT_EQ(bytes[23], 0x01);
    EXPECT_EQ(ReadOk(bytes).objects[0].text, std::string(200, 'x'));
}

// A graph that uses every shape the writer knows, read back to the same graph.
TEST(NrbfCodec, EveryShapeRoundTrips) {
    NrbfGraph graph;
    const std::int32_t library = graph.AddLibrary("Game, Version=1.2.3.4, Culture=neutral");
    NrbfGraph::ClassInfo point;
    point.name = "Geometry.Point";
    point.library = library;
    point.memberNames = {"x", "y"};
    point.memberTypes = {NrbfGraph::MemberType::Primitive(PrimitiveType::Double),
                         NrbfGraph::MemberType::Primitive(PrimitiveType::Int16)};
    const std::uint32_t pointClass = graph.AddClass(point);
    NrbfGraph::ClassInfo loose;  // untyped: every value is a record of its own
    loose.name = "Loose";
    // With typed off, memberTypes stays empty, and the values' types have to come from the records
    // themselves.
    loose.typed = false;
    loose.memberNames = {"a", "b", "c"};
    const std::uint32_t looseClass = graph.AddClass(loose);

    NrbfGraph::ClassInfo all;
    all.name = "Everything";
    all.library = library;
    const std::pair<const char*, PrimitiveType> primitives[] = {
        {"bool", PrimitiveType::Boolean},  {"byte", PrimitiveType::Byte},
        {"char", PrimitiveType::Char},     {"decimal", PrimitiveType::Decimal},
        {"double", PrimitiveType::Double}, {"short", PrimitiveType::Int16},
        {"int", PrimitiveType::Int32},     {"long", PrimitiveType::Int64},
        {"sbyte", PrimitiveType::SByte},   {"float", PrimitiveType::Single},
        {"span", PrimitiveType::TimeSpan}, {"date", PrimitiveType::DateTime},
        {"ushort", PrimitiveType::UInt16}, {"uint", PrimitiveType::UInt32},
        {"ulong", PrimitiveType::UInt64}};
    std::vector<NrbfValue> values;
    // Decimals are kept as text in a side table, and the value's bits hold the position in it,
    // hence the 0 given to the decimal member below. This text is the lowest value a .NET decimal
    // can hold.
    graph.decimals.push_back("-79228162514264337593543950335");
    for (const auto& [name, type] : primitives) {
        all.memberNames.emplace_back(name);
        all.memberTypes.push_back(NrbfGraph::MemberType::Primitive(type));
        // All eight bytes differ, so a lost or misplaced byte changes the value. Narrower types
        // get their own pattern below, because bits beyond the field's width could not survive the
        // trip.
        std::uint64_t bits = 0xF0E1D2C3B4A59687ull;
        if (type == PrimitiveType::Boolean) {
            bits = 1;
        } else if (type == PrimitiveType::Char) {
            // This character takes three bytes in UTF-8 (E2 82 AC), so a char cannot be treated as
            // a field of fixed width.
            bits = 0x20AC;
        } else if (type == PrimitiveType::Decimal) {
            bits = 0;
        } else if (type == PrimitiveType::Byte || type == PrimitiveType::SByte) {
            // The top bit is set in this pattern and the next, so the signed types see a negative
            // number: 0xFE is 254 as a Byte and -2 as an SByte.
            bits = 0xFE;
        } else if (type == PrimitiveType::Int16 || type == PrimitiveType::UInt16) {
            bits = 0x8001;
        } else if (type == PrimitiveType::Int32 || type == PrimitiveType::UInt32 ||
                   type == PrimitiveType::Single) {
            // Read as a Single this is a NaN with an extra payload bit set, which only a copy of
            // the bits preserves.
            bits = 0x7FC00001;
        }
        values.push_back(NrbfValue::Primitive(type, bits));
    }
    // Names, types and values are three parallel lists, and this helper extends them together so
    // that they stay aligned.
    const auto addMember = [&](const char* name, NrbfGraph::MemberType type, NrbfValue value) {
        all.memberNames.emplace_back(name);
        all.memberTypes.push_back(std::move(type));
        values.push_back(value);
    };
    // The filled slots leave null runs of 1, 297, 255 and 43. The format has a null record with a
    // one-byte count and another with a four-byte count, so 255 is the longest run for the short
    // one and 297 needs the other. Moving a filled slot changes which of them is tested.
    std::vector<NrbfValue> nulls(600);
    nulls[0] = NrbfValue::Object(graph.AddString("first"));
    nulls[2] = NrbfValue::Int32(7);  // a boxed primitive in an object array
    nulls[300] = NrbfValue::Object(graph.AddString("after a run of 297"));
    // The copied value holds the same object index, so the string has to be written once and
    // referred to here. Two separate strings would break the sharing that SameAs checks.
    nulls[556] = nulls[0];  // the same string object again
    const std::uint32_t objects = graph.AddArray(NrbfGraph::MemberType{}, nulls);
    const std::uint32_t strings =
        graph.AddArray(NrbfGraph::MemberType::String(),
                       {NrbfValue::Object(graph.AddString("a")), NrbfValue::Null(),
                        NrbfValue::Null(), NrbfValue::Object(graph.AddString("\u00E9t\u00E9"))});
    const std::uint32_t p1 = graph.AddStruct(
        pointClass, {NrbfValue::Double(-0.0), NrbfValue::Primitive(PrimitiveType::Int16, 3)});
    const std::uint32_t p2 = graph.AddStruct(
        pointClass, {NrbfValue::Double(1e300), NrbfValue::Primitive(PrimitiveType::Int16, 0xFFFF)});
    std::uint32_t grid =
        graph.AddArray(NrbfGraph::MemberType::Class("Geometry.Point", library),
                       {NrbfValue::Object(p1), NrbfValue::Null(), NrbfValue::Object(p2),
                        NrbfValue::Null(), NrbfValue::Null(), NrbfValue::Null()});
    // AddArray is given a flat list of six values, and the shape is set afterwards. The lengths
    // must multiply to the number of values, here 2 * 3 = 6. The lower bounds let the second
    // dimension run from -1 to 1.
    graph.objects[grid].arrayType = BinaryArrayType::RectangularOffset;
    graph.objects[grid].lengths = {2, 3};
    graph.objects[grid].lowerBounds = {1, -1};
    // This object shares the strings array with the root's own "strings" member, so an array is
    // reached by two paths as well.
    const std::uint32_t looseObject = graph.AddObject(
        looseClass, {NrbfValue::Single(2.5f), NrbfValue::Null(), NrbfValue::Object(strings)});
    addMember("objects", NrbfGraph::MemberType::Plain(BinaryType::ObjectArray),
              NrbfValue::Object(objects));
    addMember("strings", NrbfGraph::MemberType::Plain(BinaryType::StringArray),
              NrbfValue::Object(strings));
    addMember("grid", NrbfGraph::MemberType::SystemClass("Geometry.Point[,]"),
              NrbfValue::Object(grid));
    addMember("loose", NrbfGraph::MemberType{}, NrbfValue::Object(looseObject));
    addMember("boxed", NrbfGraph::MemberType{}, NrbfValue::Int64(-5));
    // The root's index is not known until AddObject returns, so null holds the place for now. This
    // must remain the last member added, because the assignment below fills the last value.
    addMember("self", NrbfGraph::MemberType::Class("Everything", library), NrbfValue::Null());
    const std::uint32_t allClass = graph.AddClass(all);
    graph.root = graph.AddObject(allClass, values);
    graph.Values(graph.root).back() = NrbfValue::Object(graph.root);  // a cycle

    const std::vector<std::uint8_t> bytes = NrbfWriter::Write(graph);
    const NrbfGraph read = ReadOk(bytes);
    EXPECT_TRUE(read.SameAs(graph));
    // Writing the reread graph must give identical bytes, so the output cannot depend on how the
    // graph was first assembled.
    EXPECT_EQ(NrbfWriter::Write(read), bytes);
    EXPECT_EQ(read.decimals.at(0), "-79228162514264337593543950335");
}

TEST(NrbfCodec, SameAsNoticesAChangedValueOrBrokenSharing) {
    const NrbfGraph graph = ReadOk(NrbfTest::ReadDataFile("sample.save"));
    NrbfGraph changed = graph;
    // The sample has to contain the string "Iron" for this to change anything; without it the copy
    // would stay equal and the next check would fail.
    for (NrbfGraph::Object& object : changed.objects) {
        if (object.kind == NrbfGraph::ObjectKind::String && object.text == "Iron") {
            object.text = "Iron ";
        }
    }
    EXPECT_FALSE(changed.SameAs(graph));
    // Two dictionaries sharing one comparer are not the same as each having its own.
    NrbfGraph unshared = graph;
    // The size before push_back is the index the duplicated comparer will get.
    const std::uint32_t copy = static_cast<std::uint32_t>(unshared.objects.size());
    const std::uint32_t pocket = graph.FindMember(graph.root, "PlayerPocket")->ObjectIndex();
    const std::uint32_t items = graph.FindMember(pocket, "Items")->ObjectIndex();
    unshared.objects.push_back(graph.objects[graph.FindMember(items, "Comparer")->ObjectIndex()]);
    // Position 1 is Comparer in the order Version, Comparer, HashSize, KeyValuePairs. The contents
    // still match everywhere, and only the sharing has changed.
    unshared.Values(items)[1] = NrbfValue::Object(copy);
    EXPECT_FALSE(unshared.SameAs(graph));
    EXPECT_TRUE(graph.SameAs(graph));
}

// Streams another writer could produce: ids renumbered, forward references, a library
// defined in the middle of a record, class records inline.
TEST(NrbfCodec, AcceptsOtherIdsForwardReferencesAndInlineRecords) {
    Bytes stream;
    stream.Header(1000);
    // Root 1000 refers to object -5 (forward) and holds an inline class record 77 whose
    // library record comes right before it, between two values.
    stream.U8(4).I32(1000).Lps("Root").I32(3).Lps("later").Lps("inline").Lps("n");
    stream.U8(2).U8(2).U8(0).U8(8);  // Object, Object, Primitive Int32
    // Id 42 is not defined until the root record is complete, so the reader has to keep the
    // reference open until the array arrives.
    stream.U8(9).I32(42);            // later: reference forward
    // A library record stands between two member values but is not itself a value. It must not use
    // up the "inline" slot.
    stream.U8(12).I32(500).Lps("Lib");
    // The nested record brings its own member, so the string that follows belongs to Inner's "v".
    // Only after it does the root's third value come.
    stream.U8(5).I32(77).Lps("Inner").I32(1).Lps("v").U8(1).I32(500);  // inline, typed String
    stream.U8(6).I32(78).Lps("text");
    stream.I32(-3);                                     // n
    // The array reuses string 78, which was first defined inside the nested object, so ids are
    // valid across the whole stream and not only within one record.
    stream.U8(17).I32(42).I32(2).U8(9).I32(78).U8(10);  // string array: ref 78, null
    stream.End();
    const NrbfGraph graph = ReadOk(stream.data);
    // The four are the root, the inline object, its string and the array. The library and the
    // references add no objects.
    ASSERT_EQ(graph.objects.size(), 4u);
    const NrbfGraph::Object& later =
        graph.objects[graph.FindMember(graph.root, "later")->ObjectIndex()];
    EXPECT_EQ(later.elementType.binaryType, BinaryType::String);
    ASSERT_EQ(graph.Values(later).size(), 2u);
    EXPECT_EQ(graph.objects[graph.Values(later)[0].ObjectIndex()].text, "text");
    EXPECT_TRUE(graph.Values(later)[1].IsNull());
    EXPECT_EQ(graph.FindMember(graph.root, "n")->AsInt32(), -3);
    // Library id 500 in the stream becomes index 0, its place in graph.libraries.
    EXPECT_EQ(graph.ClassOf(graph.FindMember(graph.root, "inline")->ObjectIndex()).library, 0);
}

// Value types that hold value types are written inside one another only so deep; a longer
// chain still makes a stream the reader accepts, with the same graph.
TEST(NrbfCodec, DeeplyNestedValueTypesStillReadBack) {
    NrbfGraph graph;
    NrbfGraph::ClassInfo link;
    link.name = "Link";
    link.memberNames = {"next"};
    link.memberTypes = {NrbfGraph::MemberType::SystemClass("Link")};
    const std::uint32_t linkClass = graph.AddClass(link);
    // The chain is built from the inside out: this is the innermost link, and each pass wraps the
    // previous one. The result is 201 nested structs, with the outermost left in next.
    std::uint32_t next = graph.AddStruct(linkClass, {NrbfValue::Null()});
    for (int i = 0; i < 200; ++i) {
        next = graph.AddStruct(linkClass, {NrbfValue::Object(next)});
    }
    NrbfGraph::ClassInfo holder;
    holder.name = "Holder";
    holder.memberNames = {"chain"};
    holder.memberTypes = {NrbfGraph::MemberType::SystemClass("Link")};
    graph.root = graph.AddObject(graph.AddClass(holder), {NrbfValue::Object(next)});

    const NrbfGraph read = ReadOk(NrbfWriter::Write(graph));
    // Only the graph is compared, so the test leaves open which records the writer uses once the
    // nesting gets too deep.
    EXPECT_TRUE(read.SameAs(graph));
}
