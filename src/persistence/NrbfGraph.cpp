// A typed object graph as an MS-NRBF stream carries it.
#include "persistence/NrbfGraph.h"

#include <stdexcept>
#include <utility>

namespace Persistence {

// Builds a typed object graph, looks values up in it and compares two graphs. The Add methods
// append to shared vectors and return indices, so a library, class or object must be added before
// something can name it by index. Each object owns a range of the common values vector, set by
// firstValue and valueCount, which the Values methods check before they hand out a span. SameAs
// runs a GraphComparer that follows both graphs from their roots and pairs their objects as it
// meets them.
NrbfGraph::MemberType NrbfGraph::MemberType::Primitive(PrimitiveType type) {
    return {BinaryType::Primitive, type, SYSTEM_LIBRARY, {}};
}

NrbfGraph::MemberType NrbfGraph::MemberType::PrimitiveArray(PrimitiveType type) {
    return {BinaryType::PrimitiveArray, type, SYSTEM_LIBRARY, {}};
}

NrbfGraph::MemberType NrbfGraph::MemberType::String() {
    return {BinaryType::String, PrimitiveType::None, SYSTEM_LIBRARY, {}};
}

NrbfGraph::MemberType NrbfGraph::MemberType::Plain(BinaryType type) {
    // Meant for types that need neither a primitive code nor a class name, as both are left at
    // their defaults here.
    return {type, PrimitiveType::None, SYSTEM_LIBRARY, {}};
}

NrbfGraph::MemberType NrbfGraph::MemberType::SystemClass(std::string name) {
    return {BinaryType::SystemClass, PrimitiveType::None, SYSTEM_LIBRARY, std::move(name)};
}

NrbfGraph::MemberType NrbfGraph::MemberType::Class(std::string name, std::int32_t library) {
    return {BinaryType::Class, PrimitiveType::None, library, std::move(name)};
}

std::int32_t NrbfGraph::AddLibrary(std::string name) {
    libraries.push_back(std::move(name));
    // The index is taken after the push, so the first library gets 0. Names are not checked for
    // duplicates: the same name added twice gets two indices.
    return static_cast<std::int32_t>(libraries.size() - 1);
}

std::uint32_t NrbfGraph::AddClass(ClassInfo info) {
    classes.push_back(std::move(info));
    return static_cast<std::uint32_t>(classes.size() - 1);
}

// The members must be in the order of the class's memberNames, since FindMember pairs names and
// values by position. Neither their number nor the class index is checked here.
std::uint32_t NrbfGraph::AddObject(std::uint32_t classInfo, std::span<const NrbfValue> members) {
    Object& object = objects.emplace_back();
    object.kind = ObjectKind::Class;
    object.classInfo = classInfo;
    // The range starts at the current end of the values: with 10 stored and 3 members given, the
    // object owns 10 to 12. It must be noted before the insert moves that end.
    object.firstValue = static_cast<std::uint32_t>(values.size());
    object.valueCount = static_cast<std::uint32_t>(members.size());
    values.insert(values.end(), members.begin(), members.end());
    return static_cast<std::uint32_t>(objects.size() - 1);
}

std::uint32_t NrbfGraph::AddStruct(std::uint32_t classInfo, std::span<const NrbfValue> members) {
    const std::uint32_t index = AddObject(classInfo, members);
    // AddObject may have moved the objects, so the new one is reached by its index.
    objects[index].inlineStruct = true;
    return index;
}

std::uint32_t NrbfGraph::AddString(std::string text) {
    Object& object = objects.emplace_back();
    object.kind = ObjectKind::String;
    object.text = std::move(text);
    return static_cast<std::uint32_t>(objects.size() - 1);
}

std::uint32_t NrbfGraph::AddArray(MemberType elementType, std::span<const NrbfValue> elements) {
    Object& object = objects.emplace_back();
    object.kind = ObjectKind::Array;
    object.elementType = std::move(elementType);
    // One length means one dimension. The lower bounds stay empty and the shape stays at its
    // default, Single.
    object.lengths = {static_cast<std::int32_t>(elements.size())};
    object.firstValue = static_cast<std::uint32_t>(values.size());
    object.valueCount = static_cast<std::uint32_t>(elements.size());
    values.insert(values.end(), elements.begin(), elements.end());
    return static_cast<std::uint32_t>(objects.size() - 1);
}

std::span<const NrbfValue> NrbfGraph::Values(const Object& object) const {
    // The sum is made in size_t, because two 32-bit fields added as they are could wrap and pass
    // the check. A range from 10 with 5 values in a graph of 12 gives 15 and throws.
    if (static_cast<std::size_t>(object.firstValue) + object.valueCount > values.size()) {
        throw std::out_of_range("NrbfGraph: an object's values lie outside the graph");
    }
    // The span points into the values vector, so adding an object afterwards may leave it
    // dangling.
    return std::span<const NrbfValue>(values).subspan(object.firstValue, object.valueCount);
}

std::span<const NrbfValue> NrbfGraph::Values(std::uint32_t object) const {
    return Values(objects.at(object));
}

// Lets a caller change values in place. The number of values cannot change this way, as the span
// covers just the object's own range.
std::span<NrbfValue> NrbfGraph::Values(std::uint32_t object) {
    const Object& found = objects.at(object);
    if (static_cast<std::size_t>(found.firstValue) + found.valueCount > values.size()) {
        throw std::out_of_range("NrbfGraph: an object's values lie outside the graph");
    }
    return std::span<NrbfValue>(values).subspan(found.firstValue, found.valueCount);
}

const NrbfValue* NrbfGraph::FindMember(std::uint32_t object, std::string_view member) const {
    const Object& found = objects.at(object);
    if (found.kind != ObjectKind::Class) {
        return nullptr;
    }
    const ClassInfo& info = classes.at(found.classInfo);
    const std::span<const NrbfValue> members = Values(found);
    // Stops at the shorter of the two lists, so an object with fewer values than its class has
    // names is not read past its end.
    for (std::size_t i = 0; i < info.memberNames.size() && i < members.size(); ++i) {
        if (info.memberNames[i] == member) {
            // A member that holds null still gives a pointer here; nullptr means that the name was
            // not found or the object is no class instance. The pointer lasts until the values
            // vector grows.
            return &members[i];
        }
    }
    return nullptr;
}

const NrbfGraph::ClassInfo& NrbfGraph::ClassOf(std::uint32_t object) const {
    const Object& found = objects.at(object);
    if (found.kind != ObjectKind::Class) {
        // Arrays and strings leave classInfo at 0, which would otherwise pass for the first class.
        throw std::logic_error("NrbfGraph: not a class object");
    }
    return classes.at(found.classInfo);
}

namespace {

// Walks two graphs side by side from their roots, pairing objects one to one.
class GraphComparer {
public:
    GraphComparer(const NrbfGraph& a, const NrbfGraph& b)
        : _a(a), _b(b), _aToB(a.objects.size(), UNSEEN), _bToA(b.objects.size(), UNSEEN) {}

    bool Run() {
        // A root outside its graph's objects makes the graphs differ, so a graph without objects
        // does not even equal itself.
        if (!Pair(_a.root, _b.root)) {
            return false;
        }
        while (!_pending.empty()) {
            // The pair is copied, since pop_back destroys the entry and SameObject may push new
            // ones. Working from a list instead of recursing keeps long chains of objects off the
            // call stack.
            const auto [x, y] = _pending.back();
            _pending.pop_back();
            if (!SameObject(_a.objects[x], _b.objects[y])) {
                return false;
            }
        }
        return true;
    }

private:
    static constexpr std::uint32_t UNSEEN = 0xFFFFFFFFu;

    // Holds the one-to-one rule. If one graph refers twice to object 1 and the other to two equal
    // objects 1 and 2, the first reference pairs 1 with 1 and the second asks for 1 with 2, which
    // fails.
    bool Pair(std::uint32_t x, std::uint32_t y) {
        if (x >= _aToB.size() || y >= _bToA.size()) {
            return false;
        }
        if (_aToB[x] == UNSEEN && _bToA[y] == UNSEEN) {
            _aToB[x] = y;
            _bToA[y] = x;
            // An object is queued once, when it is first paired; later meetings only check the
            // pairing, which is what ends the walk on cycles.
            _pending.emplace_back(x, y);
            return true;
        }
        return _aToB[x] == y && _bToA[y] == x;
    }

    std::string_view LibraryA(std::int32_t index) const { return LibraryName(_a, index); }
    std::string_view LibraryB(std::int32_t index) const { return LibraryName(_b, index); }
    // Libraries are compared by name because their indices may differ between graphs.
    // SYSTEM_LIBRARY is negative and gives an empty name.
    static std::string_view LibraryName(const NrbfGraph& graph, std::int32_t index) {
        if (index < 0 || static_cast<std::size_t>(index) >= graph.libraries.size()) {
            return {};
        }
        return graph.libraries[static_cast<std::size_t>(index)];
    }

    bool SameType(const NrbfGraph::MemberType& x, const NrbfGraph::MemberType& y) const {
        return x.binaryType == y.binaryType && x.primitive == y.primitive &&
               x.className == y.className && LibraryA(x.library) == LibraryB(y.library);
    }

    bool SameClass(const NrbfGraph::ClassInfo& x, const NrbfGraph::ClassInfo& y) const {
        if (x.name != y.name || LibraryA(x.library) != LibraryB(y.library) || x.typed != y.typed ||
            x.memberNames != y.memberNames || x.memberTypes.size() != y.memberTypes.size()) {
            return false;
        }
        for (std::size_t i = 0; i < x.memberTypes.size(); ++i) {
            if (!SameType(x.memberTypes[i], y.memberTypes[i])) {
                return false;
            }
        }
        return true;
    }

    bool SameValue(const NrbfValue& x, const NrbfValue& y) {
        if (x.GetKind() != y.GetKind()) {
            return false;
        }
        // Object indices depend on the order of adding, so they are paired and not compared as
        // numbers.
        if (x.IsObject()) {
            return Pair(x.ObjectIndex(), y.ObjectIndex());
        }
        // A Decimal's bits are an index into its graph's decimals, so the texts are compared. They
        // must match exactly: "1.0" and "1.00" differ.
        if (x.IsPrimitive(PrimitiveType::Decimal) && y.IsPrimitive(PrimitiveType::Decimal)) {
            return x.Bits() < _a.decimals.size() && y.Bits() < _b.decimals.size() &&
                   _a.decimals[x.Bits()] == _b.decimals[y.Bits()];
        }
        return x == y;
    }

    bool SameObject(const NrbfGraph::Object& x, const NrbfGraph::Object& y) {
        // Equal counts are settled first, so the loop below can index both spans by the length of
        // one.
        if (x.kind != y.kind || x.valueCount != y.valueCount) {
            return false;
        }
        switch (x.kind) {
            case NrbfGraph::ObjectKind::String:
                return x.text == y.text;
            case NrbfGraph::ObjectKind::Class:
                // Both class indices are checked before the layouts are read, as builders accept
                // any index.
                if (x.classInfo >= _a.classes.size() || y.classInfo >= _b.classes.size() ||
                    x.inlineStruct != y.inlineStruct ||
                    !SameClass(_a.classes[x.classInfo], _b.classes[y.classInfo])) {
                    return false;
                }
                break;
            case NrbfGraph::ObjectKind::Array:
                if (!SameType(x.elementType, y.elementType) || x.arrayType != y.arrayType ||
                    x.lengths != y.lengths || x.lowerBounds != y.lowerBounds) {
                    return false;
                }
                break;
        }
        const std::span<const NrbfValue> xs = _a.Values(x);
        const std::span<const NrbfValue> ys = _b.Values(y);
        for (std::size_t i = 0; i < xs.size(); ++i) {
            if (!SameValue(xs[i], ys[i])) {
                return false;
            }
        }
        return true;
    }

    const NrbfGraph& _a;
    const NrbfGraph& _b;
    // The partner of each object in the other graph, or UNSEEN; Pair sets both directions
    // together.
    std::vector<std::uint32_t> _aToB;
    std::vector<std::uint32_t> _bToA;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> _pending;
};

}  // namespace

bool NrbfGraph::SameAs(const NrbfGraph& other) const {
    return GraphComparer(*this, other).Run();
}

}  // namespace Persistence
