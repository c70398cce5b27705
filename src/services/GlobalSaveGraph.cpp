// The save record as the object graph of the save file, both ways. Each class of the game in
// the record has one table of its stored members in the file's order, each entry naming the
// member, its .NET type, how the writer gets its value and how the reader sets it: the class
// layouts, the writer and the reader all follow that one table.
#include "services/GlobalSaveGraph.h"

#include <fmt/format.h>

#include <array>
#include <functional>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "persistence/DotNetGrowth.h"
#include "persistence/DotNetTypeName.h"
#include "persistence/NrbfReader.h"
#include "persistence/NrbfWriter.h"

namespace Services {

namespace {

using Persistence::BinaryArrayType;
using Persistence::BinaryType;
using Persistence::DotNetGrowth;
using Persistence::DotNetTypeName;
using Persistence::NrbfGraph;
using Persistence::NrbfValue;
using Persistence::PrimitiveType;
using MemberType = NrbfGraph::MemberType;
using ClassInfo = NrbfGraph::ClassInfo;
using ObjectKind = NrbfGraph::ObjectKind;

// .NET's own names for these generic types; the digit after the backtick is the number of type
// arguments, which DotNetTypeName::Generic is then given. Files are matched against these names,
// so their spelling is part of the format.
constexpr const char* LIST = "System.Collections.Generic.List`1";
constexpr const char* DICTIONARY = "System.Collections.Generic.Dictionary`2";
constexpr const char* PAIR = "System.Collections.Generic.KeyValuePair`2";
constexpr const char* COMPARER = "System.Collections.Generic.GenericEqualityComparer`1";

// --- names ----------------------------------------------------------------------------------

// The generic and user class names of the record, qualified with one library name.
struct Names {
    // The game's own types get `library` as their assembly and the framework types get mscorlib.
    // The struct is built twice in Shapes: once with the real library for writing, and once
    // without one for comparing.
    explicit Names(std::string_view library) {
        const DotNetTypeName int32 = DotNetTypeName::Qualified("System.Int32", MSCORLIB());
        const DotNetTypeName text = DotNetTypeName::Qualified("System.String", MSCORLIB());
        const DotNetTypeName single = DotNetTypeName::Qualified("System.Single", MSCORLIB());
        const DotNetTypeName planet = DotNetTypeName::Qualified("Entities.Planet", library);
        const DotNetTypeName task = DotNetTypeName::Qualified("Entities.GameTask", library);
        const DotNetTypeName bench = DotNetTypeName::Qualified("Entities.Bench", library);
        listInt = DotNetTypeName::Generic(LIST, {int32});
        listTask = DotNetTypeName::Generic(LIST, {task});
        listBench = DotNetTypeName::Generic(LIST, {bench});
        pocketItems = DotNetTypeName::Generic(DICTIONARY, {text, single});
        planets = DotNetTypeName::Generic(DICTIONARY, {int32, planet});
        itemPair = DotNetTypeName::Generic(PAIR, {text, single});
        planetPair = DotNetTypeName::Generic(PAIR, {int32, planet});
        // The KeyValuePairs member is an array of pairs, so its type is the pair's name with one
        // array dimension. The plain pair name is still needed for the array's elements and for
        // the pair's own class.
        itemPairs = itemPair;
        itemPairs.arrayDimensions = 1;
        planetPairs = planetPair;
        planetPairs.arrayDimensions = 1;
        textComparer = DotNetTypeName::Generic(COMPARER, {text});
        intComparer = DotNetTypeName::Generic(COMPARER, {int32});
    }

    static std::string_view MSCORLIB() { return DotNetTypeName::MSCORLIB; }

    DotNetTypeName listInt, listTask, listBench;
    DotNetTypeName pocketItems, planets;
    DotNetTypeName itemPair, planetPair, itemPairs, planetPairs;
    DotNetTypeName textComparer, intComparer;
};

// --- the class layouts ----------------------------------------------------------------------

enum class Layout : std::uint8_t {
    // The value is an index into both Layouts() and Shapes::classes, so the entries of Layouts()
    // must follow this order exactly.
    GlobalSave,
    Pocket,
    Planet,
    Bench,
    GameTask,
    ListInt,
    ListTask,
    ListBench,
    PocketItems,       // Dictionary<string, float>, with pairs
    PocketItemsEmpty,  // never added to: no KeyValuePairs member
    Planets,
    PlanetsEmpty,
    ItemPair,
    PlanetPair,
    TextComparer,
    IntComparer,
    // Sizes the arrays, so it stays last. RecordReader keeps these values in one byte beside two
    // marks at the top of its range.
    COUNT,
};

// What one member is: its name and its type as the file records it.
struct Member {
    // Which of the later fields counts depends on `type`, as noted beside each; TypeOf and
    // SameMember read just the one that applies. The system class is a pointer to a member of
    // Names rather than a text, so that the same table serves the written names and the names
    // compared when reading.
    const char* name;
    BinaryType type;
    PrimitiveType primitive = PrimitiveType::None;       // Primitive, PrimitiveArray
    const char* userClass = nullptr;                     // Class: a class of the game's library
    const DotNetTypeName Names::*systemClass = nullptr;  // SystemClass
};

struct LayoutInfo {
    // Decides which of the two names below is set: systemName when true, userName when false. The
    // other one is null and must not be read.
    bool system;                              // a mscorlib class (no library)
    const char* userName;                     // the game's classes
    const DotNetTypeName Names::*systemName;  // the generic ones
    std::vector<Member> members;
};

Member Int32(const char* name) {
    return {name, BinaryType::Primitive, PrimitiveType::Int32};
}
Member Single(const char* name) {
    return {name, BinaryType::Primitive, PrimitiveType::Single};
}
// `type` is the bare class name; the library is added by TypeOf, which knows its index in the
// graph.
Member UserClass(const char* name, const char* type) {
    return {name, BinaryType::Class, PrimitiveType::None, type};
}
Member SystemClass(const char* name, const DotNetTypeName Names::*type) {
    return {name, BinaryType::SystemClass, PrimitiveType::None, nullptr, type};
}

// --- the stored members of the game's classes -------------------------------------------------

class GraphBuilder;
class RecordReader;

// One stored member of a class of the game: its name and .NET type, the value the writer
// records from a `Source`, and how the reader sets it on a `Target` (`where` names the member
// for an error). A class's table lists its members in the file's order.
template <typename Source, typename Target = Source>
struct Field {
    Member member;
    // Plain function pointers, so the lambdas in the tables cannot capture anything: all they need
    // comes through their parameters. This one may add objects to the graph before it returns a
    // reference to them.
    NrbfValue (*get)(GraphBuilder& graph, const Source& from);
    // Called after the class layout has been checked, so the value has the recorded type. What
    // lies behind a reference is still unchecked and is tested by the RecordReader part that is
    // called.
    void (*set)(RecordReader& graph, const NrbfValue& value, const char* where, Target& to);
};

using SaveField = Field<Entities::GlobalSave>;
using PlanetField = Field<Entities::Planet, Entities::Planet::StoredMembers>;
using BenchField = Field<Entities::Bench, Entities::Bench::StoredMembers>;
using TaskField = Field<Entities::GameTask>;

// The tables, defined after the writer and the reader whose parts they call.
const std::vector<SaveField>& SaveFields();
const std::vector<PlanetField>& PlanetFields();
const std::vector<BenchField>& BenchFields();
const std::vector<TaskField>& TaskFields();

// The class that holds a data member or an accessor.
template <typename T>
struct MemberClass;
// Matches a pointer to a data member and a pointer to a member function alike: for an accessor, T
// is the function type. That is what lets Primitive take either as its `Get`.
template <typename C, typename T>
struct MemberClass<T C::*> {
    using type = C;
};

// Compares exact types with no conversions, because the result is recorded in the file as the
// member's type.
template <typename T>
constexpr PrimitiveType PrimitiveTypeOf() {
    if constexpr (std::is_same_v<T, bool>) {
        return PrimitiveType::Boolean;
    } else if constexpr (std::is_same_v<T, float>) {
        return PrimitiveType::Single;
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return PrimitiveType::Int64;
    } else {
        // A member of another type, such as double or a 16-bit integer, stops the build here
        // instead of being recorded as an Int32.
        static_assert(std::is_same_v<T, std::int32_t>, "a stored primitive of another type");
        return PrimitiveType::Int32;
    }
}

// The four overloads are picked by the type the getter returns. It has to be the type of the
// member that is set, since the layout takes its recorded type from there.
NrbfValue ToValue(std::int32_t value) {
    return NrbfValue::Int32(value);
}
NrbfValue ToValue(std::int64_t value) {
    return NrbfValue::Int64(value);
}
NrbfValue ToValue(float value) {
    return NrbfValue::Single(value);
}
NrbfValue ToValue(bool value) {
    return NrbfValue::Boolean(value);
}

// Asks for the value as the C++ type of the member being set. The layout check has by then
// compared the recorded primitive type with the one PrimitiveTypeOf gives for the same C++ type,
// so the two agree.
template <typename T>
T FromValue(const NrbfValue& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value.AsBoolean();
    } else if constexpr (std::is_same_v<T, float>) {
        return value.AsSingle();
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return value.AsInt64();
    } else {
        return value.AsInt32();
    }
}

// A primitive member: the writer takes it from `Get` (a data member or an accessor of the
// source), the reader puts it in the data member `Set`; its .NET type follows the C++ one.
template <auto Get, auto Set>
auto Primitive(const char* name) {
    using Source = typename MemberClass<decltype(Get)>::type;
    using Target = typename MemberClass<decltype(Set)>::type;
    using Value = std::remove_cvref_t<decltype(std::declval<Target&>().*Set)>;
    // std::invoke reads a data member or calls an accessor with the same syntax, so
    // `&S::TutorialStep` and `&P::Progress` both work as `Get`. `Set` has to be a data member,
    // because the reader assigns through it.
    return Field<Source, Target>{
        {name, BinaryType::Primitive, PrimitiveTypeOf<Value>()},
        [](GraphBuilder&, const Source& from) { return ToValue(std::invoke(Get, from)); },
        [](RecordReader&, const NrbfValue& value, const char*, Target& to) {
            to.*Set = FromValue<Value>(value);
        }};
}

// Keeps the names and types and leaves out the getters and setters. It is a template because the
// four tables hold different Field types, while the layouts need one common form.
template <typename F>
std::vector<Member> MembersOf(const std::vector<F>& fields) {
    std::vector<Member> members;
    members.reserve(fields.size());
    for (const F& field : fields) {
        members.push_back(field.member);
    }
    return members;
}

// --- the class layouts ----------------------------------------------------------------------

LayoutInfo GameClass(const char* name, std::vector<Member> members) {
    return {false, name, nullptr, std::move(members)};
}

LayoutInfo SystemLayout(const DotNetTypeName Names::*name, std::vector<Member> members) {
    return {true, nullptr, name, std::move(members)};
}

// A List<T>: its backing array, the count and the modification count.
LayoutInfo ListLayout(const DotNetTypeName Names::*name, Member items) {
    // ListItems reads the array at position 0 and the count at position 1, so this order is relied
    // on when reading as well as being the file's.
    return SystemLayout(name, {std::move(items), Int32("_size"), Int32("_version")});
}

// A Dictionary<TKey, TValue> with its pairs, or (`pairs` null) one never added to.
LayoutInfo DictionaryLayout(const DotNetTypeName Names::*name,
                            const DotNetTypeName Names::*comparer,
                            const DotNetTypeName Names::*pairs) {
    // Pairs reads these by position: the comparer at 1, the bucket count at 2 and the pairs at 3.
    std::vector<Member> members = {Int32("Version"), SystemClass("Comparer", comparer),
                                   Int32("HashSize")};
    // The optional member comes last, so the first three positions mean the same in both forms of
    // the dictionary.
    if (pairs != nullptr) {
        members.push_back(SystemClass("KeyValuePairs", pairs));
    }
    return SystemLayout(name, std::move(members));
}

const std::array<LayoutInfo, static_cast<std::size_t>(Layout::COUNT)>& Layouts() {
    // Built on the first call, which in turn builds the four member tables through their
    // functions; nothing depends on the order in which globals are initialized. The entries stand
    // in the order of Layout: a new layout must be inserted at the same place in both.
    static const std::array<LayoutInfo, static_cast<std::size_t>(Layout::COUNT)> layouts = {{
        GameClass("Entities.GlobalSave", MembersOf(SaveFields())),
        GameClass("Data.Pocket", {SystemClass("Items", &Names::pocketItems)}),
        GameClass("Entities.Planet", MembersOf(PlanetFields())),
        GameClass("Entities.Bench", MembersOf(BenchFields())),
        GameClass("Entities.GameTask", MembersOf(TaskFields())),
        ListLayout(&Names::listInt, {"_items", BinaryType::PrimitiveArray, PrimitiveType::Int32}),
        ListLayout(&Names::listTask, UserClass("_items", "Entities.GameTask[]")),
        ListLayout(&Names::listBench, UserClass("_items", "Entities.Bench[]")),
        DictionaryLayout(&Names::pocketItems, &Names::textComparer, &Names::itemPairs),
        DictionaryLayout(&Names::pocketItems, &Names::textComparer, nullptr),
        DictionaryLayout(&Names::planets, &Names::intComparer, &Names::planetPairs),
        DictionaryLayout(&Names::planets, &Names::intComparer, nullptr),
        SystemLayout(&Names::itemPair, {{"key", BinaryType::String}, Single("value")}),
        SystemLayout(&Names::planetPair, {Int32("key"), UserClass("value", "Entities.Planet")}),
        SystemLayout(&Names::textComparer, {}),
        SystemLayout(&Names::intComparer, {}),
    }};
    return layouts;
}

const LayoutInfo& InfoOf(Layout layout) {
    return Layouts()[static_cast<std::size_t>(layout)];
}

}  // namespace

// What every graph of the record shares: the library, the class layouts with their names,
// and the element types of the arrays; plus the names compared when reading.
struct GlobalSaveGraph::Shapes {
    // The initializers of the two pair types use `names`, so that member has to stay declared
    // before them.
    explicit Shapes(std::string_view library)
        : names(library),
          anyLibrary(""),
          itemPairType(MemberType::SystemClass(names.itemPair.ToString())),
          planetPairType(MemberType::SystemClass(names.planetPair.ToString())) {
        // Comes before the rest of the body: the task and bench types and the game's class layouts
        // all record this index.
        libraryIndex = empty.AddLibrary(std::string(library));
        taskType = MemberType::Class("Entities.GameTask", libraryIndex);
        benchType = MemberType::Class("Entities.Bench", libraryIndex);
        // Notes where each layout lands in the graph. GraphBuilder starts from a copy of this
        // graph, so the same numbers hold there and need no lookup by name.
        for (std::size_t i = 0; i < classes.size(); ++i) {
            classes[i] = empty.AddClass(MakeClass(static_cast<Layout>(i)));
        }
    }

    // Turns a table entry into the graph's form, adding what the table cannot know: the library
    // index and the full text of a generic name. The default case serves plain types such as
    // String, which carry nothing more.
    MemberType TypeOf(const Member& member) const {
        switch (member.type) {
            case BinaryType::Primitive:
                return MemberType::Primitive(member.primitive);
            case BinaryType::PrimitiveArray:
                return MemberType::PrimitiveArray(member.primitive);
            case BinaryType::Class:
                return MemberType::Class(member.userClass, libraryIndex);
            case BinaryType::SystemClass:
                return MemberType::SystemClass((names.*member.systemClass).ToString());
            default:
                return MemberType::Plain(member.type);
        }
    }

    // Uses `names`, so the generic names come out with assemblies, as the file needs them. Member
    // names and types are appended in step, and their shared position is also the position of the
    // value in each object.
    ClassInfo MakeClass(Layout layout) const {
        const LayoutInfo& info = InfoOf(layout);
        ClassInfo result;
        result.name = info.system ? (names.*info.systemName).ToString() : info.userName;
        result.library = info.system ? NrbfGraph::SYSTEM_LIBRARY : libraryIndex;
        for (const Member& member : info.members) {
            result.memberNames.emplace_back(member.name);
            result.memberTypes.push_back(TypeOf(member));
        }
        return result;
    }

    Names names;       // qualified with the library written
    Names anyLibrary;  // compared without assemblies when reading
    // Serves as a template that is copied for each save, so the long generic names are put
    // together once per GlobalSaveGraph and not once per save.
    NrbfGraph empty;   // the library and every class layout, no objects yet
    std::int32_t libraryIndex = 0;
    std::array<std::uint32_t, static_cast<std::size_t>(Layout::COUNT)> classes{};
    const MemberType itemPairType;
    const MemberType planetPairType;
    MemberType taskType;
    MemberType benchType;
};

namespace {

class GraphBuilder {
public:
    // The copy brings the library and the class layouts with it. The shapes themselves are held by
    // reference and must outlive the builder.
    explicit GraphBuilder(const GlobalSaveGraph::Shapes& shapes)
        : _shapes(shapes), _graph(shapes.empty) {}

    NrbfGraph Build(const Entities::GlobalSave& save) {
        Reserve(save);
        // The root is created first so that it is object 0; the rest follow in any order.
        const std::uint32_t root = _graph.AddObject(Class(Layout::GlobalSave), {});
        // Making the values creates the pockets, planets and lists, which therefore get indices
        // after the root's. That is why the root is added without values first and receives them
        // here.
        SetValues(root, Values(SaveFields(), save));
        _graph.root = root;
        // The graph is a member, so without the move it would be copied. The move also empties the
        // builder: one builder makes one graph.
        return std::move(_graph);
    }

    // The parts the tables' entries call.
    static NrbfValue Ref(std::uint32_t object) { return NrbfValue::Object(object); }
    std::uint32_t Pocket(const Data::Pocket::ItemMap& items);
    std::uint32_t Planets(
        const Core::OrderedMap<std::int32_t, std::unique_ptr<Entities::Planet>>& planets);
    std::uint32_t IntList(const std::vector<std::int32_t>& values);
    std::uint32_t TaskList(const std::vector<Entities::GameTask>& tasks);
    std::uint32_t BenchList(const std::vector<std::unique_ptr<Entities::Bench>>& benches);
    std::uint32_t Boosts(const std::array<std::int64_t, 3>& boosts);

private:
    // The members of `from` as its class's table gives them, made in the table's order.
    template <typename Source, typename Target>
    std::vector<NrbfValue> Values(const std::vector<Field<Source, Target>>& fields,
                                  const Source& from) {
        // Collected in a vector of its own, because the getters add objects with values of their
        // own while this runs. Writing straight into the graph would mix their values with this
        // object's, which must form one unbroken run.
        std::vector<NrbfValue> values;
        values.reserve(fields.size());
        for (const Field<Source, Target>& field : fields) {
            values.push_back(field.get(*this, from));
        }
        return values;
    }

    template <typename Source, typename Target>
    std::uint32_t Object(Layout layout, const std::vector<Field<Source, Target>>& fields,
                         const Source& from) {
        // The values are complete before AddObject runs, so whatever they create stands earlier in
        // the graph: a bench's pocket comes before the bench.
        return _graph.AddObject(Class(layout), Values(fields, from));
    }

    // Room for every object and value of `save`'s graph, so the graph never regrows: a
    // pocket is three objects and a pair and string per item, a planet one more, a bench one.
    void Reserve(const Entities::GlobalSave& save) {
        // One pocket for the player, two per planet and one per bench: 2 planets, 3 workshops and
        // 1 recycling bench make 1 + 4 + 3 + 1 = 9.
        std::size_t pockets =
            1 + 2 * save.Planets.size() + save.Workshops.size() + save.Recyclings.size();
        std::size_t items = save.PlayerPocket.Items().size();
        for (const auto& [id, planet] : save.Planets) {
            items +=
                planet->PlanetPocket().Items().size() + planet->SpaceShipPocket().Items().size();
        }
        for (const auto* benches : {&save.Workshops, &save.Recyclings}) {
            for (const auto& bench : *benches) {
                items += bench->FrozenResources().Items().size();
            }
        }
        // Three objects per pocket are the pocket, its dictionary and its pair array; two per
        // planet are the planet and its pair. The 32 covers the root, the lists, the boosts and
        // the comparers. With 9 pockets, 10 items, 2 planets, 4 benches and 5 tasks this gives 32
        // + 27 + 20 + 4 + 4 + 5 = 92. Shared strings and empty pockets need less.
        const std::size_t objects = 32 + 3 * pockets + 2 * items + 2 * save.Planets.size() +
                                    save.Workshops.size() + save.Recyclings.size() +
                                    save.Tasks.size();
        _graph.objects.reserve(objects);
        // An estimate of four values per object, plus room for the ability list with its unused
        // slots. A low guess costs a reallocation and nothing else, since reserve sets no limit.
        _graph.values.reserve(4 * objects + 2 * save.UnlockedAbilities.size());
        _strings.reserve(items);
    }
    std::uint32_t Class(Layout layout) const {
        return _shapes.classes[static_cast<std::size_t>(layout)];
    }

    // Objects whose values refer to objects made later get their values once those exist.
    void SetValues(std::uint32_t object, std::vector<NrbfValue> values) {
        // This reference stays valid because only the value vector grows below. Adding an object
        // while it is held could move the object it refers to.
        NrbfGraph::Object& target = _graph.objects[object];
        // Taken before the insertion: the object's values are the run that starts at the present
        // end of the shared vector.
        target.firstValue = static_cast<std::uint32_t>(_graph.values.size());
        target.valueCount = static_cast<std::uint32_t>(values.size());
        _graph.values.insert(_graph.values.end(), values.begin(), values.end());
    }

    // Equal texts share one string object, as string literals do in .NET.
    std::uint32_t String(const std::string& text) {
        // Looked up by text, so a resource held in ten pockets is one string object with ten
        // references to it.
        const auto found = _strings.find(text);
        if (found != _strings.end()) {
            return found->second;
        }
        const std::uint32_t index = _graph.AddString(text);
        _strings.emplace(text, index);
        return index;
    }

    // The default comparer is one object per key type, shared by every dictionary.
    std::uint32_t Comparer(Layout layout, std::optional<std::uint32_t>& cached) {
        // Created at the first request and remembered in `cached`, one slot per key type. The
        // slots belong to the builder, so no index is carried from one graph into another.
        if (!cached) {
            cached = _graph.AddObject(Class(layout), {});
        }
        return *cached;
    }

    // A dictionary never added to has no pairs member; one with items has its pairs array.
    std::uint32_t Dictionary(Layout full, Layout empty, std::uint32_t comparer,
                             const MemberType& pairType, std::vector<NrbfValue> pairs) {
        // What counts is whether there are items now, so a dictionary that was filled and then
        // emptied is written in this form too. Both numbers are 0, and Pairs insists on a bucket
        // count of 0 when there is no pairs member.
        if (pairs.empty()) {
            return _graph.AddObject(Class(empty),
                                    {NrbfValue::Int32(0), Ref(comparer), NrbfValue::Int32(0)});
        }
        // Read before the pairs are moved into the array, after which the vector's size can no
        // longer be relied on.
        const std::size_t count = pairs.size();
        const std::uint32_t array = _graph.AddArray(pairType, std::move(pairs));
        // The version equals the number of pairs, as if each had been added once to a new
        // dictionary. The bucket count is derived from the same number and is above zero for the
        // reader, which refuses pairs without buckets.
        return _graph.AddObject(
            Class(full), {NrbfValue::Int32(static_cast<std::int32_t>(count)), Ref(comparer),
                          NrbfValue::Int32(DotNetGrowth::DictionaryBuckets(count)), Ref(array)});
    }

    // The file keeps a pocket's amounts as floats (peers read them): the nearest one.
    static NrbfValue StoredAmount(double amount) {
        // A float holds whole numbers exactly up to 16777216, so an amount of 16777217 is read
        // back as 16777216. The rounding affects the file, not the amount in memory.
        return NrbfValue::Single(static_cast<float>(amount));
    }

    // A List<T>: its backing array at the capacity Adds give (empty lists of one element
    // type share one empty array, as in .NET), the count and the modification count.
    std::uint32_t List(Layout layout, std::vector<NrbfValue> items, const MemberType& element,
                       std::optional<std::uint32_t>& sharedEmpty, const NrbfValue& padding) {
        // Taken before the padding is added and the items are moved: the list's recorded size is
        // the number of real items, not the length of its array.
        const std::size_t count = items.size();
        std::uint32_t array = 0;
        if (count == 0) {
            // `sharedEmpty` belongs to one element type. Passing the slot of another type would
            // make a list refer to an array of the wrong type, which the reader refuses.
            if (!sharedEmpty) {
                sharedEmpty = _graph.AddArray(element, {});
            }
            array = *sharedEmpty;
        } else {
            // A .NET list that grows by Add has room for 4 items and then doubles, so five items
            // sit in an array of 8 with three slots of padding. ListItems leaves the padding out
            // by means of the recorded size.
            items.resize(static_cast<std::size_t>(DotNetGrowth::ListCapacity(count)), padding);
            array = _graph.AddArray(element, std::move(items));
        }
        // Used for both the size and the modification count: a list that has had nothing but Adds
        // has been modified once per item.
        const auto size = NrbfValue::Int32(static_cast<std::int32_t>(count));
        return _graph.AddObject(Class(layout), {Ref(array), size, size});
    }

    const GlobalSaveGraph::Shapes& _shapes;
    NrbfGraph _graph;
    std::unordered_map<std::string, std::uint32_t> _strings;
    std::optional<std::uint32_t> _textComparer, _intComparer;
    std::optional<std::uint32_t> _emptyInts, _emptyTasks, _emptyBenches;
};

// Builds from the inside out: the pairs, then the dictionary that lists them, then the pocket that
// refers to the dictionary. Each step needs the index returned by the one before.
std::uint32_t GraphBuilder::Pocket(const Data::Pocket::ItemMap& items) {
    std::vector<NrbfValue> pairs;
    pairs.reserve(items.size());
    for (const auto& [id, amount] : items) {
        // A pair is a value type in .NET, hence AddStruct instead of AddObject. The string is made
        // or found before the pair is added, since arguments are evaluated before the call.
        pairs.push_back(Ref(
            _graph.AddStruct(Class(Layout::ItemPair), {Ref(String(id)), StoredAmount(amount)})));
    }
    const std::uint32_t comparer = Comparer(Layout::TextComparer, _textComparer);
    const std::uint32_t dictionary = Dictionary(Layout::PocketItems, Layout::PocketItemsEmpty,
                                                comparer, _shapes.itemPairType, std::move(pairs));
    return _graph.AddObject(Class(Layout::Pocket), {Ref(dictionary)});
}

std::uint32_t GraphBuilder::Planets(
    const Core::OrderedMap<std::int32_t, std::unique_ptr<Entities::Planet>>& planets) {
    std::vector<NrbfValue> pairs;
    pairs.reserve(planets.size());
    for (const auto& [id, planet] : planets) {
        // The planet, with both of its pockets, is complete before its pair is added. The pointer
        // is followed directly, so the map must not hold a null planet.
        pairs.push_back(Ref(_graph.AddStruct(
            Class(Layout::PlanetPair),
            {NrbfValue::Int32(id), Ref(Object(Layout::Planet, PlanetFields(), *planet))})));
    }
    const std::uint32_t comparer = Comparer(Layout::IntComparer, _intComparer);
    return Dictionary(Layout::Planets, Layout::PlanetsEmpty, comparer, _shapes.planetPairType,
                      std::move(pairs));
}

std::uint32_t GraphBuilder::IntList(const std::vector<std::int32_t>& values) {
    std::vector<NrbfValue> items;
    items.reserve(values.size());
    for (const std::int32_t value : values) {
        items.push_back(NrbfValue::Int32(value));
    }
    // Int lists pad with 0 and the lists of objects pad with null, the default values that .NET
    // leaves in unused slots.
    return List(Layout::ListInt, std::move(items), MemberType::Primitive(PrimitiveType::Int32),
                _emptyInts, NrbfValue::Int32(0));
}

std::uint32_t GraphBuilder::TaskList(const std::vector<Entities::GameTask>& tasks) {
    std::vector<NrbfValue> items;
    items.reserve(tasks.size());
    for (const Entities::GameTask& task : tasks) {
        // Tasks are held by value in the record but are classes in the file, so each becomes an
        // object of its own and the array holds references.
        items.push_back(Ref(Object(Layout::GameTask, TaskFields(), task)));
    }
    return List(Layout::ListTask, std::move(items), _shapes.taskType, _emptyTasks,
                NrbfValue::Null());
}

std::uint32_t GraphBuilder::BenchList(
    const std::vector<std::unique_ptr<Entities::Bench>>& benches) {
    std::vector<NrbfValue> items;
    items.reserve(benches.size());
    for (const auto& bench : benches) {
        // Works for workshops and recyclings alike, as both hold the same class; the bench's
        // frozen pocket is created along the way. The pointers must not be null.
        items.push_back(Ref(Object(Layout::Bench, BenchFields(), *bench)));
    }
    return List(Layout::ListBench, std::move(items), _shapes.benchType, _emptyBenches,
                NrbfValue::Null());
}

// A bare array with no list around it, so there is no padding and no recorded size. The position
// is the one BoostService::Slot gives for a boost type, so the order must be kept.
std::uint32_t GraphBuilder::Boosts(const std::array<std::int64_t, 3>& boosts) {
    std::vector<NrbfValue> items;
    for (const std::int64_t boost : boosts) {
        items.push_back(NrbfValue::Int64(boost));
    }
    return _graph.AddArray(MemberType::Primitive(PrimitiveType::Int64), std::move(items));
}

// --- graph to record --------------------------------------------------------------------------

struct MappingError {
    // Stays inside this file: Fail throws it from any depth of the reader, and FromGraph turns it
    // into the error text of the result.
    std::string message;
};

// Declared as not returning, so the code after a failed check needs no else branch and can rely on
// the check having passed.
[[noreturn]] void Fail(std::string message) {
    throw MappingError{std::move(message)};
}

class RecordReader {
public:
    // _verified gets one mark per class found in the file, whose number and order need not match
    // the Layout list.
    RecordReader(const NrbfGraph& graph, const Names& anyLibrary)
        : _graph(graph), _names(anyLibrary), _verified(graph.classes.size(), UNCHECKED) {}

    std::unique_ptr<Entities::GlobalSave> Run() {
        const std::uint32_t root =
            ClassObject(NrbfValue::Object(_graph.root), Layout::GlobalSave, "the root");
        // The record is created once the root has been accepted. If a later member fails, the
        // exception destroys the partly filled record, so the caller receives a whole one or none.
        auto save = std::make_unique<Entities::GlobalSave>();
        Fill(SaveFields(), _graph.Values(root), *save);
        return save;
    }

    // The parts the tables' entries call; `where` names the member for an error.
    Data::Pocket::ItemMap Pocket(const NrbfValue& value, const char* where);
    void ReadPlanets(const NrbfValue& value, const char* where,
                     Core::OrderedMap<std::int32_t, std::unique_ptr<Entities::Planet>>& planets);
    std::vector<std::int32_t> IntList(const NrbfValue& value, const char* where);
    std::vector<Entities::GameTask> TaskList(const NrbfValue& value, const char* where);
    std::vector<std::unique_ptr<Entities::Bench>> BenchList(const NrbfValue& value,
                                                            const char* where);
    std::array<std::int64_t, 3> Boosts(const NrbfValue& value, const char* where);

private:
    // Sets `to`'s members from `values`, which the layout check has matched to the table.
    template <typename Source, typename Target>
    void Fill(const std::vector<Field<Source, Target>>& fields, std::span<const NrbfValue> values,
              Target& to) {
        // Pairs field i with value i and does not look at names. The caller must have passed the
        // object through ClassObject with the layout made from the same table; that check compared
        // the count, the order and the types.
        for (std::size_t i = 0; i < fields.size(); ++i) {
            fields[i].set(*this, values[i], fields[i].member.name, to);
        }
    }

    // Layout values run from 0 to 15, so these two marks cannot be mistaken for one of them.
    static constexpr std::uint8_t UNCHECKED = 0xFF;
    static constexpr std::uint8_t MISMATCH = 0xFE;

    // Whether the name `actual` (a text of the graph) is the type `expected` whatever its
    // assemblies. Every pocket repeats the same long generic names, which the graph holds
    // once, so each answer is kept and a name met again is found by its address, or else
    // compared, not parsed.
    bool SameName(const std::string& actual, const DotNetTypeName& expected) const {
        for (const NameAnswer& answer : _nameAnswers) {
            // The expected name is a member of one fixed Names object, so its address identifies
            // it. For the actual name the address is tried first because it is cheap, and the text
            // comparison catches an equal name stored elsewhere.
            if (answer.expected == &expected &&
                (answer.actual == &actual || *answer.actual == actual)) {
                return answer.same;
            }
        }
        const bool same = expected.SameTypeAs(std::string_view(actual));
        // Negative answers are kept as well. The entry points into the graph, so the graph must
        // not change while the reader is in use.
        _nameAnswers.push_back({&actual, &expected, same});
        return same;
    }

    bool SameMember(const MemberType& actual, const Member& expected) const {
        if (actual.binaryType != expected.type) {
            return false;
        }
        switch (expected.type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                return actual.primitive == expected.primitive;
            case BinaryType::Class:
                // The class name has to match and the class must come from some library, but that
                // library's name is not compared: a save written under another assembly name can
                // still be read.
                return actual.className == expected.userClass &&
                       actual.library != NrbfGraph::SYSTEM_LIBRARY;
            case BinaryType::SystemClass:
                return SameName(actual.className, _names.*expected.systemClass);
            default:
                // Plain types such as String have no further details, so the equal binary type
                // already settles it.
                return true;
        }
    }

    bool Matches(const ClassInfo& info, Layout layout) const {
        const LayoutInfo& expected = InfoOf(layout);
        // A class recorded without member types is refused, because its values could not be told
        // apart by type. The count is compared before the loop below indexes both lists by the
        // same position.
        if (!info.typed || info.memberNames.size() != expected.members.size() ||
            (info.library == NrbfGraph::SYSTEM_LIBRARY) != expected.system) {
            return false;
        }
        if (expected.system ? !SameName(info.name, _names.*expected.systemName)
                            : info.name != expected.userName) {
            return false;
        }
        // Compares position by position, so the same members in another order are a mismatch: Fill
        // and the readers of lists and dictionaries take values by position.
        for (std::size_t i = 0; i < expected.members.size(); ++i) {
            if (info.memberNames[i] != expected.members[i].name ||
                !SameMember(info.memberTypes[i], expected.members[i])) {
                return false;
            }
        }
        return true;
    }

    // Whether class layout `classInfo` is `layout`; each layout of the file is checked once.
    bool Is(std::uint32_t classInfo, Layout layout) {
        std::uint8_t& verified = _verified[classInfo];
        if (verified == static_cast<std::uint8_t>(layout)) {
            return true;
        }
        // MISMATCH is tried again because it says only that the last layout asked for did not fit.
        // A dictionary without pairs first fails as PocketItems, is marked, and then matches
        // PocketItemsEmpty. A class already recognized as another layout is answered false at
        // once, since no two layouts are equal.
        if (verified == UNCHECKED || verified == MISMATCH) {
            if (Matches(_graph.classes[classInfo], layout)) {
                verified = static_cast<std::uint8_t>(layout);
                return true;
            }
            verified = MISMATCH;
        }
        return false;
    }

    std::string Describe(Layout layout) const {
        const LayoutInfo& info = InfoOf(layout);
        return info.system ? (_names.*info.systemName).name : info.userName;
    }

    // The object `value` refers to, which must be a class object of layout `layout` (or of
    // `alternative`, when given); `where` names the member for the error.
    std::uint32_t ClassObject(const NrbfValue& value, Layout layout, const char* where,
                              std::optional<Layout> alternative = std::nullopt) {
        // Null and primitive values have no object index, so they must be turned away before the
        // lookup below.
        if (!value.IsObject()) {
            Fail(fmt::format("{} is {} where a {} belongs", where,
                             value.IsNull() ? "null" : "a primitive", Describe(layout)));
        }
        const NrbfGraph::Object& object = _graph.objects[value.ObjectIndex()];
        // The kind is tested first: the class index means something for class objects alone. The
        // alternative is tried when the first layout does not fit.
        if (object.kind != ObjectKind::Class ||
            !(Is(object.classInfo, layout) ||
              (alternative && Is(object.classInfo, *alternative)))) {
            const std::string actual = object.kind == ObjectKind::Class
                                           ? _graph.classes[object.classInfo].name
                                       : object.kind == ObjectKind::Array ? std::string("an array")
                                                                          : std::string("a string");
            Fail(fmt::format("{} holds {} where a {} with its known members belongs", where, actual,
                             Describe(layout)));
        }
        return value.ObjectIndex();
    }

    // The elements of the single-dimension, zero-based array `value` refers to, whose
    // elements must be of type `element` (of the generic type `systemName` for SystemClass).
    std::span<const NrbfValue> Array(const NrbfValue& value, const MemberType& element,
                                     const char* where,
                                     const DotNetTypeName* systemName = nullptr) {
        if (!value.IsObject() || _graph.objects[value.ObjectIndex()].kind != ObjectKind::Array) {
            Fail(fmt::format("{} does not hold an array", where));
        }
        const NrbfGraph::Object& array = _graph.objects[value.ObjectIndex()];
        // A generic element type is compared by SameName, which disregards assemblies, and other
        // types by exact text. For a class of the game, the library index in `element` is not
        // used; the array's type just has to come from a library.
        const bool elementMatches =
            array.elementType.binaryType == element.binaryType &&
            array.elementType.primitive == element.primitive &&
            (systemName != nullptr ? SameName(array.elementType.className, *systemName)
                                   : array.elementType.className == element.className) &&
            (element.binaryType != BinaryType::Class ||
             array.elementType.library != NrbfGraph::SYSTEM_LIBRARY);
        // Accepts one dimension with no recorded lower bounds, so that position i in the returned
        // span is element i. Nested and multidimensional arrays are refused.
        if (!elementMatches || array.arrayType != BinaryArrayType::Single ||
            array.lengths.size() != 1 || !array.lowerBounds.empty()) {
            Fail(fmt::format("{} holds an array of another type or shape", where));
        }
        return _graph.Values(array);
    }

    // The pair values of a dictionary (each checked by the caller), checked against the
    // bucket count it records.
    std::span<const NrbfValue> Pairs(const NrbfValue& value, Layout full, Layout empty,
                                     Layout comparer, const DotNetTypeName& pairName,
                                     const char* where) {
        // Either form of the dictionary is accepted here; the number of members tells them apart
        // further down.
        const std::uint32_t dictionary = ClassObject(value, full, where, empty);
        const std::span<const NrbfValue> v = _graph.Values(dictionary);
        // A null comparer is allowed. One that is present has to be the default comparer of the
        // key type, so a dictionary with another way of comparing keys is refused.
        if (!v[1].IsNull()) {
            ClassObject(v[1], comparer, where);
        }
        const std::int32_t hashSize = v[2].AsInt32();
        if (hashSize < 0) {
            Fail(fmt::format("{} has a negative bucket count", where));
        }
        // Three members mean the form without pairs, so there is no v[3] to read. Its bucket count
        // has to be 0, as GraphBuilder writes it.
        if (v.size() == 3) {
            if (hashSize != 0) {
                Fail(fmt::format("{} has buckets but no pairs", where));
            }
            return {};
        }
        // The class name is left empty because Array compares against pairName instead when one is
        // given.
        const std::span<const NrbfValue> elements =
            Array(v[3], MemberType::SystemClass({}), where, &pairName);
        // An empty pairs array passes with or without buckets; pairs without buckets contradict
        // each other and are refused.
        if (hashSize == 0 && !elements.empty()) {
            Fail(fmt::format("{} has pairs but no buckets", where));
        }
        return elements;
    }

    std::unique_ptr<Entities::Planet> Planet(const NrbfValue& value) {
        const std::span<const NrbfValue> v =
            _graph.Values(ClassObject(value, Layout::Planet, "a planet"));
        // The members are gathered in a separate struct and handed over in one call once they have
        // all been read, so a failure in one of the pockets leaves no partly restored planet.
        Entities::Planet::StoredMembers stored;
        Fill(PlanetFields(), v, stored);
        auto planet = std::make_unique<Entities::Planet>();
        planet->RestoreStoredMembers(std::move(stored));
        return planet;
    }

    // The first `_size` elements of a List<T>'s backing array.
    std::span<const NrbfValue> ListItems(const NrbfValue& value, Layout layout,
                                         const MemberType& element, const char* where) {
        const std::span<const NrbfValue> v = _graph.Values(ClassObject(value, layout, where));
        const std::span<const NrbfValue> items = Array(v[0], element, where);
        const std::int32_t size = v[1].AsInt32();
        // The recorded size may be smaller than the array but not larger. With 5 items in an array
        // of 8 the first 5 are returned and the padding, which may be null, is not examined.
        if (size < 0 || static_cast<std::size_t>(size) > items.size()) {
            Fail(fmt::format("{} counts {} items in an array of {}", where, size, items.size()));
        }
        return items.first(static_cast<std::size_t>(size));
    }

    const NrbfGraph& _graph;
    const Names& _names;  // compared without their assemblies, so any library name does
    std::vector<std::uint8_t> _verified;  // per class layout: the Layout it is, or a mark
    struct NameAnswer {
        const std::string* actual;  // in the graph, which outlives the reader
        const DotNetTypeName* expected;
        bool same;
    };
    // Mutable so that the comparing methods can stay const: the list changes how fast an answer
    // comes, not what it is.
    mutable std::vector<NameAnswer> _nameAnswers;  // SameName's answers so far
};

Data::Pocket::ItemMap RecordReader::Pocket(const NrbfValue& value, const char* where) {
    const std::uint32_t pocket = ClassObject(value, Layout::Pocket, where);
    Data::Pocket::ItemMap items;
    // Follows the pocket's single member to the dictionary, and from there to the pairs. The
    // elements are known to be declared as pairs, but each one is still checked in the loop before
    // it is opened.
    const std::span<const NrbfValue> pairs =
        Pairs(_graph.Values(pocket)[0], Layout::PocketItems, Layout::PocketItemsEmpty,
              Layout::TextComparer, _names.itemPair, where);
    items.reserve(pairs.size());
    for (const NrbfValue& pair : pairs) {
        const std::span<const NrbfValue> kv =
            _graph.Values(ClassObject(pair, Layout::ItemPair, where));
        // A null id fails the first test, so it is reported here too and its object index is not
        // asked for.
        if (!kv[0].IsObject() || _graph.objects[kv[0].ObjectIndex()].kind != ObjectKind::String) {
            Fail(fmt::format("{} has a resource id that is not a string", where));
        }
        const std::string& id = _graph.objects[kv[0].ObjectIndex()].text;
        // A .NET dictionary cannot hold a key twice, so a repeated id means damaged data. It is
        // refused instead of letting one of the two amounts win.
        if (!items.TryAdd(id, kv[1].AsSingle())) {
            Fail(fmt::format("{} holds resource \"{}\" twice", where, id));
        }
    }
    return items;
}

void RecordReader::ReadPlanets(
    const NrbfValue& value, const char* where,
    Core::OrderedMap<std::int32_t, std::unique_ptr<Entities::Planet>>& planets) {
    const std::span<const NrbfValue> pairs = Pairs(value, Layout::Planets, Layout::PlanetsEmpty,
                                                   Layout::IntComparer, _names.planetPair, where);
    planets.reserve(pairs.size());
    for (const NrbfValue& pair : pairs) {
        const std::span<const NrbfValue> kv =
            _graph.Values(ClassObject(pair, Layout::PlanetPair, where));
        const std::int32_t id = kv[0].AsInt32();
        // Asked before the planet is read: the duplicate is reported under its id, and no planet
        // is built that the map would not take.
        if (planets.Contains(id)) {
            Fail(fmt::format("{} holds planet {} twice", where, id));
        }
        planets.TryAdd(id, Planet(kv[1]));
    }
}

std::vector<std::int32_t> RecordReader::IntList(const NrbfValue& value, const char* where) {
    const std::span<const NrbfValue> items =
        ListItems(value, Layout::ListInt, MemberType::Primitive(PrimitiveType::Int32), where);
    std::vector<std::int32_t> result;
    result.reserve(items.size());
    for (const NrbfValue& item : items) {
        // The array's element type has been checked as Int32 by ListItems, so the items need no
        // test of their own.
        result.push_back(item.AsInt32());
    }
    return result;
}

std::vector<Entities::GameTask> RecordReader::TaskList(const NrbfValue& value, const char* where) {
    // The 0 stands in the place of a library index, which Array does not compare for the expected
    // type. The element name has no brackets, unlike the "Entities.GameTask[]" of the list's own
    // member.
    const std::span<const NrbfValue> items =
        ListItems(value, Layout::ListTask, MemberType::Class("Entities.GameTask", 0), where);
    std::vector<Entities::GameTask> tasks;
    tasks.reserve(items.size());
    for (const NrbfValue& item : items) {
        const std::span<const NrbfValue> v =
            _graph.Values(ClassObject(item, Layout::GameTask, "a task"));
        Entities::GameTask task;
        // GameTask is plain data, so the reader fills it directly and needs no StoredMembers in
        // between.
        Fill(TaskFields(), v, task);
        tasks.push_back(task);
    }
    return tasks;
}

std::vector<std::unique_ptr<Entities::Bench>> RecordReader::BenchList(const NrbfValue& value,
                                                                      const char* where) {
    const std::span<const NrbfValue> items =
        ListItems(value, Layout::ListBench, MemberType::Class("Entities.Bench", 0), where);
    std::vector<std::unique_ptr<Entities::Bench>> benches;
    benches.reserve(items.size());
    // An item inside the recorded size has to be a bench: ClassObject refuses null there, although
    // null is the normal padding after it.
    for (const NrbfValue& item : items) {
        const std::span<const NrbfValue> v =
            _graph.Values(ClassObject(item, Layout::Bench, "a bench"));
        Entities::Bench::StoredMembers stored;
        Fill(BenchFields(), v, stored);
        // The constructor takes both ids from `stored`, so this has to come before `stored` is
        // moved from in the next statement.
        auto bench = std::make_unique<Entities::Bench>(stored.BenchId, stored.Id);
        bench->RestoreStoredMembers(std::move(stored));
        benches.push_back(std::move(bench));
    }
    return benches;
}

std::array<std::int64_t, 3> RecordReader::Boosts(const NrbfValue& value, const char* where) {
    const std::span<const NrbfValue> items =
        Array(value, MemberType::Primitive(PrimitiveType::Int64), where);
    // The record has exactly three slots, so a shorter array would leave one without a value and a
    // longer one would not fit.
    if (items.size() != 3) {
        Fail(fmt::format("{} holds {} end times instead of 3", where, items.size()));
    }
    return {items[0].AsInt64(), items[1].AsInt64(), items[2].AsInt64()};
}

// --- the tables ---------------------------------------------------------------------------------

using G = GraphBuilder;
using R = RecordReader;
using V = const NrbfValue&;
using W = const char*;

const std::vector<SaveField>& SaveFields() {
    using S = Entities::GlobalSave;
    // The order here is the order in the file and in the class layout. Adding, removing, renaming
    // or moving an entry changes both, and files written with the earlier table are then refused,
    // because Matches requires the same members at the same positions.
    static const std::vector<SaveField> fields = {
        {UserClass("PlayerPocket", "Data.Pocket"),
         [](G& g, const S& s) { return G::Ref(g.Pocket(s.PlayerPocket.Items())); },
         [](R& r, V v, W where, S& s) { s.PlayerPocket.Restore(r.Pocket(v, where)); }},
        {SystemClass("Planets", &Names::planets),
         [](G& g, const S& s) { return G::Ref(g.Planets(s.Planets)); },
         [](R& r, V v, W where, S& s) { r.ReadPlanets(v, where, s.Planets); }},
        {SystemClass("UnlockedAbilities", &Names::listInt),
         [](G& g, const S& s) { return G::Ref(g.IntList(s.UnlockedAbilities)); },
         [](R& r, V v, W where, S& s) { s.UnlockedAbilities = r.IntList(v, where); }},
        {SystemClass("Tasks", &Names::listTask),
         [](G& g, const S& s) { return G::Ref(g.TaskList(s.Tasks)); },
         [](R& r, V v, W where, S& s) { s.Tasks = r.TaskList(v, where); }},
        {SystemClass("Workshops", &Names::listBench),
         [](G& g, const S& s) { return G::Ref(g.BenchList(s.Workshops)); },
         [](R& r, V v, W where, S& s) { s.Workshops = r.BenchList(v, where); }},
        {SystemClass("Recyclings", &Names::listBench),
         [](G& g, const S& s) { return G::Ref(g.BenchList(s.Recyclings)); },
         [](R& r, V v, W where, S& s) { s.Recyclings = r.BenchList(v, where); }},
        Primitive<&S::LastFirstBenchUnlockedRecepie, &S::LastFirstBenchUnlockedRecepie>(
            "LastFirstBenchUnlockedRecepie"),
        Primitive<&S::LastSecondBenchUnlockedRecepie, &S::LastSecondBenchUnlockedRecepie>(
            "LastSecondBenchUnlockedRecepie"),
        {{"Boosts", BinaryType::PrimitiveArray, PrimitiveType::Int64},
         [](G& g, const S& s) { return G::Ref(g.Boosts(s.Boosts)); },
         [](R& r, V v, W where, S& s) { s.Boosts = r.Boosts(v, where); }},
        Primitive<&S::BoostPlanetId, &S::BoostPlanetId>("BoostPlanetId"),
        Primitive<&S::TutorialStep, &S::TutorialStep>("TutorialStep"),
        Primitive<&S::LastUpdatedTime, &S::LastUpdatedTime>("LastUpdatedTime"),
    };
    return fields;
}

const std::vector<PlanetField>& PlanetFields() {
    using P = Entities::Planet;
    using S = Entities::Planet::StoredMembers;
    // The getters use the planet's accessors, while the setters fill StoredMembers for
    // RestoreStoredMembers to apply. The names with a leading underscore are the member names in
    // the file, so they must stay as they are even if the C++ names change.
    static const std::vector<PlanetField> fields = {
        {UserClass("_planetPocket", "Data.Pocket"),
         [](G& g, const P& p) { return G::Ref(g.Pocket(p.PlanetPocket().Items())); },
         [](R& r, V v, W where, S& s) { s.PlanetPocket = r.Pocket(v, where); }},
        {UserClass("_spaceShipPocket", "Data.Pocket"),
         [](G& g, const P& p) { return G::Ref(g.Pocket(p.SpaceShipPocket().Items())); },
         [](R& r, V v, W where, S& s) { s.SpaceShipPocket = r.Pocket(v, where); }},
        Primitive<&P::Progress, &S::Progress>("_progress"),
        Primitive<&P::MineSpeedLevel, &S::MineSpeedLevel>("_mineSpeedLevel"),
        Primitive<&P::ShipSpeedLevel, &S::ShipSpeedLevel>("_shipSpeedLevel"),
        Primitive<&P::CapacityLevel, &S::CapacityLevel>("_capacityLevel"),
        Primitive<&P::IsOpen, &S::IsOpen>("_isOpen"),
        Primitive<&P::Id, &S::Id>("_id"),
    };
    return fields;
}

const std::vector<BenchField>& BenchFields() {
    using B = Entities::Bench;
    using S = Entities::Bench::StoredMembers;
    // Same split as for planets: accessors for writing, StoredMembers for reading. The two ids are
    // ordinary entries here, and BenchList also passes them to the constructor.
    static const std::vector<BenchField> fields = {
        Primitive<&B::BenchId, &S::BenchId>("_benchId"),
        Primitive<&B::Id, &S::Id>("_id"),
        Primitive<&B::RecipeId, &S::RecipeId>("_recipeId"),
        {UserClass("_frozenResources", "Data.Pocket"),
         [](G& g, const B& b) { return G::Ref(g.Pocket(b.FrozenResources().Items())); },
         [](R& r, V v, W where, S& s) { s.FrozenResources = r.Pocket(v, where); }},
        Primitive<&B::SecondsPassed, &S::SecondsPassed>("_secondsPassed"),
        Primitive<&B::IsStarted, &S::IsStarted>("_isStarted"),
    };
    return fields;
}

const std::vector<TaskField>& TaskFields() {
    using T = Entities::GameTask;
    // The same data member serves for reading and for writing, since GameTask exposes its members
    // directly.
    static const std::vector<TaskField> fields = {
        Primitive<&T::BranchId, &T::BranchId>("BranchId"),
        Primitive<&T::Id, &T::Id>("Id"),
        Primitive<&T::CurrentCount, &T::CurrentCount>("CurrentCount"),
    };
    return fields;
}

}  // namespace

// The names and class layouts are worked out here once, and both directions then use them as
// constants. The library name given here goes into written files; reading does not depend on it.
GlobalSaveGraph::GlobalSaveGraph(std::string_view libraryName)
    : _shapes(std::make_unique<const Shapes>(libraryName)) {}

// Defined here and not in the class because destroying the owned Shapes needs its full definition,
// which this file holds.
GlobalSaveGraph::~GlobalSaveGraph() = default;

Persistence::NrbfGraph GlobalSaveGraph::ToGraph(const Entities::GlobalSave& save) const {
    // A new builder for each call, so shared strings, comparers and empty arrays belong to one
    // graph alone.
    return GraphBuilder(*_shapes).Build(save);
}

GlobalSaveGraph::ReadResult GlobalSaveGraph::FromGraph(const Persistence::NrbfGraph& graph) const {
    ReadResult result;
    try {
        // The record owns copies of all it needs, so the graph may be dropped afterwards. Assigned
        // only when the whole run succeeds, so Save stays null on an error.
        result.Save = RecordReader(graph, _shapes->anyLibrary).Run();
    } catch (const MappingError& error) {
        result.Error = error.message;
    }
    return result;
}

std::vector<std::uint8_t> GlobalSaveGraph::Write(const Entities::GlobalSave& save) const {
    // The graph is built in full before any byte is produced; the writer works from that finished
    // graph.
    return Persistence::NrbfWriter::Write(ToGraph(save));
}

GlobalSaveGraph::ReadResult GlobalSaveGraph::Read(std::span<const std::uint8_t> bytes) const {
    const Persistence::NrbfReader::Result read = Persistence::NrbfReader::Read(bytes);
    // Errors in the byte format are reported with their position. Errors found later, in the
    // mapping, name the member instead, because by then there is a graph and no longer a position
    // in the file.
    if (!read.ok) {
        ReadResult result;
        result.Error = fmt::format("{} (at byte {})", read.error, read.offset);
        return result;
    }
    return FromGraph(read.graph);
}

}  // namespace Services
