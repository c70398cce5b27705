// Writes a typed graph as one MS-NRBF stream in the shapes .NET's BinaryFormatter produces.
#include "persistence/NrbfWriter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace Persistence {

namespace {

using MemberType = NrbfGraph::MemberType;
using ClassInfo = NrbfGraph::ClassInfo;
using Object = NrbfGraph::Object;
using ObjectKind = NrbfGraph::ObjectKind;

// Turns an indexed object graph into a byte stream with one Emitter per call. Run writes the root
// and then walks _queue, which grows meanwhile because WriteReference appends the instances and
// arrays it meets; strings and most value types go straight into the record being written. Objects
// and libraries draw their ids from one counter, so the order of the calls decides the numbers,
// and moving a call changes the stream. Failed checks end in Invalid, which throws before any
// bytes are returned; its exception type derives from std::logic_error.
[[noreturn]] void Invalid(const std::string& message) {
    throw std::invalid_argument("NrbfWriter: " + message);
}

// Serves a single Run, since its ids, written libraries and class records all describe the bytes
// so far. It keeps a reference to the graph, which must stay alive and unchanged until Run
// returns.
class Emitter {
public:
    explicit Emitter(const NrbfGraph& graph)
        : _graph(graph),
          _ids(graph.objects.size(), 0),
          _libraryIds(graph.libraries.size(), 0),
          _recordOf(graph.classes.size(), ClassRecord{}) {
        // Files run at about 70 bytes per object; the buffer doubles if a graph needs more.
        _out.resize(4096 + graph.objects.size() * 96);
    }

    std::vector<std::uint8_t> Run() {
        const std::uint32_t root = CheckedObject(_graph.root);
        _ids[root] = ++_counter;
        Byte(RecordType::SerializedStreamHeader);
        I32(_ids[root]);
        I32(-1);  // header id
        I32(1);   // major version
        I32(0);   // minor version
        WriteTopLevel(root);
        // Goes by index and asks for the size each time, because writing one entry can append
        // others and move the vector's storage. Cycles end here too: an object is queued only when
        // it gets its id, so it cannot come twice.
        for (std::size_t next = 0; next < _queue.size(); ++next) {
            WriteTopLevel(_queue[next]);
        }
        Byte(RecordType::MessageEnd);
        _out.resize(_size);
        return std::move(_out);
    }

private:
    // Negative and wider than an object index, so it equals no index and the first reference
    // counts as a change.
    static constexpr std::int64_t NO_OBJECT = -1;
    static constexpr int MAX_INLINE_DEPTH = 16;  // value types written inside value types

    // How objects of one class layout are written.
    struct ClassRecord {
        bool decided = false;
        std::int32_t metadataId = 0;  // 0: a full record each time
    };

    struct FirstRecord {
        std::uint32_t classInfo;
        std::int32_t id;
    };

    // --- bytes -------------------------------------------------------------------------

    // Room for `count` more bytes; the buffer doubles when full and is cut to size at the end.
    std::uint8_t* Grow(std::size_t count) {
        // Doubling alone may not do for a long string: with 10000 bytes, 9990 of them used, and
        // 50000 more wanted, 20000 would be short, so the buffer goes to 59990. A resize can move
        // the storage, so a returned pointer holds only until the next call.
        if (_size + count > _out.size()) {
            _out.resize(std::max(_out.size() * 2, _size + count));
        }
        std::uint8_t* at = _out.data() + _size;
        _size += count;
        return at;
    }

    void Byte(std::uint8_t value) { *Grow(1) = value; }
    void Byte(RecordType type) { *Grow(1) = static_cast<std::uint8_t>(type); }
    // Lowest byte first, whatever the machine's own order: 0x01020304 with size 4 goes out as 04
    // 03 02 01.
    void Raw(std::uint64_t value, std::size_t size) {
        std::uint8_t* at = Grow(size);
        for (std::size_t i = 0; i < size; ++i) {
            at[i] = static_cast<std::uint8_t>(value >> (8 * i));
        }
    }
    void I32(std::int32_t value) { Raw(static_cast<std::uint32_t>(value), 4); }

    // The length in bytes comes first, in groups of seven bits, lowest group first, with the top
    // bit set on each byte that has another after it: 300 becomes AC 02. An empty text is a single
    // zero byte, which is why the loop tests at its end.
    void String(std::string_view text) {
        if (text.size() > 0x7FFFFFFFu) {
            Invalid("a string longer than 2^31 bytes");
        }
        auto length = static_cast<std::uint32_t>(text.size());
        do {
            const auto part = static_cast<std::uint8_t>(length & 0x7F);
            length >>= 7;
            Byte(length != 0 ? static_cast<std::uint8_t>(part | 0x80) : part);
        } while (length != 0);
        if (!text.empty()) {
            std::memcpy(Grow(text.size()), text.data(), text.size());
        }
    }

    // One to four bytes with no length before them; the first byte tells a reader how many follow.
    // 0x20AC lies below 0x10000 and takes three: E2 82 AC. Surrogates are refused because UTF-8
    // has no form for them.
    void Utf8(char32_t code) {
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            Invalid(fmt::format("Char value {:#x} is not a scalar value",
                                static_cast<std::uint32_t>(code)));
        }
        if (code < 0x80) {
            Byte(static_cast<std::uint8_t>(code));
        } else if (code < 0x800) {
            Byte(static_cast<std::uint8_t>(0xC0 | (code >> 6)));
            Byte(static_cast<std::uint8_t>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            Byte(static_cast<std::uint8_t>(0xE0 | (code >> 12)));
            Byte(static_cast<std::uint8_t>(0x80 | ((code >> 6) & 0x3F)));
            Byte(static_cast<std::uint8_t>(0x80 | (code & 0x3F)));
        } else {
            Byte(static_cast<std::uint8_t>(0xF0 | (code >> 18)));
            Byte(static_cast<std::uint8_t>(0x80 | ((code >> 12) & 0x3F)));
            Byte(static_cast<std::uint8_t>(0x80 | ((code >> 6) & 0x3F)));
            Byte(static_cast<std::uint8_t>(0x80 | (code & 0x3F)));
        }
    }

    // --- checks --------------------------------------------------------------------------

    std::uint32_t CheckedObject(std::uint32_t index) const {
        if (index >= _graph.objects.size()) {
            Invalid(fmt::format("object index {} out of range", index));
        }
        return index;
    }

    // Ensures that a typed class has one member type per value, so WriteClass can index both lists
    // with the same counter.
    const ClassInfo& CheckedClass(const Object& object) const {
        if (object.classInfo >= _graph.classes.size()) {
            Invalid(fmt::format("class index {} out of range", object.classInfo));
        }
        const ClassInfo& info = _graph.classes[object.classInfo];
        if (object.valueCount != info.memberNames.size() ||
            (info.typed && info.memberTypes.size() != info.memberNames.size())) {
            Invalid(fmt::format("an object of {} has {} values for {} members", info.name,
                                object.valueCount, info.memberNames.size()));
        }
        return info;
    }

    // Both lookup and range check. The system library has no entry in the graph's list, so it
    // yields an empty view.
    std::string_view LibraryName(std::int32_t library) const {
        if (library == NrbfGraph::SYSTEM_LIBRARY) {
            return {};
        }
        if (library < 0 || static_cast<std::size_t>(library) >= _graph.libraries.size()) {
            Invalid(fmt::format("library index {} out of range", library));
        }
        return _graph.libraries[static_cast<std::size_t>(library)];
    }

    // Libraries are compared by name, not index, so two graph entries for one assembly count as
    // the same. All names and types must agree in order, because a short record repeats none of
    // them and a reader applies the first layout to the values that follow.
    bool SameLayout(const ClassInfo& a, const ClassInfo& b) const {
        if (a.name != b.name || a.typed != b.typed || a.memberNames != b.memberNames ||
            a.memberTypes.size() != b.memberTypes.size() ||
            LibraryName(a.library) != LibraryName(b.library)) {
            return false;
        }
        for (std::size_t i = 0; i < a.memberTypes.size(); ++i) {
            const MemberType& x = a.memberTypes[i];
            const MemberType& y = b.memberTypes[i];
            if (x.binaryType != y.binaryType || x.primitive != y.primitive ||
                x.className != y.className || LibraryName(x.library) != LibraryName(y.library)) {
                return false;
            }
        }
        return true;
    }

    // --- libraries and ids -----------------------------------------------------------------

    // Writes the BinaryLibrary record of `library` unless it is mscorlib or already written.
    void EnsureLibrary(std::int32_t library) {
        if (library == NrbfGraph::SYSTEM_LIBRARY) {
            return;
        }
        LibraryName(library);  // range check
        auto& id = _libraryIds[static_cast<std::size_t>(library)];
        if (id != 0) {
            return;
        }
        // Libraries share the counter with objects, so the point where one is first needed shifts
        // the ids of objects met later.
        id = ++_counter;
        Byte(RecordType::BinaryLibrary);
        I32(id);
        String(_graph.libraries[static_cast<std::size_t>(library)]);
    }

    void EnsureTypeLibrary(const MemberType& type) {
        if (type.binaryType == BinaryType::Class) {
            if (type.library == NrbfGraph::SYSTEM_LIBRARY) {
                Invalid(fmt::format("class member type {} names no library", type.className.str()));
            }
            EnsureLibrary(type.library);
        }
    }

    // The id for a reference to `index`: the counter moves on for every reference except a
    // repeat of the one just before, and a new object takes the counter's value.
    std::pair<std::int32_t, bool> TakeId(std::uint32_t index) {
        // With the counter at 10, references to a new A, A again and a new B give 11, 11 and 12.
        // Going back to A then moves the counter to 13 but still returns 11, and the next new
        // object gets 14.
        if (static_cast<std::int64_t>(index) == _lastReference) {
            return {_ids[index], false};
        }
        _lastReference = index;
        ++_counter;
        if (_ids[index] == 0) {
            _ids[index] = _counter;
            return {_counter, true};
        }
        return {_ids[index], false};
    }

    // --- records -----------------------------------------------------------------------------

    void WriteTopLevel(std::uint32_t index) {
        const Object& object = _graph.objects[index];
        switch (object.kind) {
            case ObjectKind::Class:
                WriteClass(index, _ids[index]);
                break;
            case ObjectKind::Array:
                WriteArray(object, _ids[index]);
                break;
            // Reached only when the root itself is a string: WriteReference writes strings in
            // place and never queues them.
            case ObjectKind::String:
                WriteString(object, _ids[index]);
                break;
        }
    }

    void WriteString(const Object& object, std::int32_t id) {
        Byte(RecordType::BinaryObjectString);
        I32(id);
        String(object.text);
    }

    void WriteClass(std::uint32_t index, std::int32_t id) {
        const Object& object = _graph.objects[index];
        const ClassInfo& info = CheckedClass(object);
        // Later objects of a class reuse the first full record written under its name, when
        // their layout is the same; any other layout gets a full record each time. Decided
        // once per layout.
        ClassRecord& record = _recordOf[object.classInfo];
        if (!record.decided) {
            // Set before the members are written, because a value type among them can share this
            // layout and must find the choice already made.
            record.decided = true;
            const auto first = _firstRecord.find(info.name);
            if (first == _firstRecord.end()) {
                _firstRecord.emplace(info.name, FirstRecord{object.classInfo, id});
                record.metadataId = id;
                WriteClassHeader(info, id);
            } else {
                // If the first object of a name had id 5, object 9 of an equal layout goes out as
                // ClassWithId with 9 and 5. For a differing layout metadataId stays 0, and each of
                // its objects repeats the full header.
                if (SameLayout(_graph.classes[first->second.classInfo], info)) {
                    record.metadataId = first->second.id;
                }
                WriteClassRecord(record, info, id);
            }
        } else {
            WriteClassRecord(record, info, id);
        }
        const std::span<const NrbfValue> values = _graph.Values(object);
        for (std::size_t i = 0; i < values.size(); ++i) {
            WriteValue(info.typed ? &info.memberTypes[i] : nullptr, values[i]);
        }
    }

    void WriteClassRecord(const ClassRecord& record, const ClassInfo& info, std::int32_t id) {
        if (record.metadataId != 0) {
            Byte(RecordType::ClassWithId);
            I32(id);
            I32(record.metadataId);
        } else {
            WriteClassHeader(info, id);
        }
    }

    // The libraries go out before the first byte of this record: a BinaryLibrary is a record of
    // its own and cannot sit inside the header, which refers to the class's and members' libraries
    // by id.
    void WriteClassHeader(const ClassInfo& info, std::int32_t id) {
        const bool system = info.library == NrbfGraph::SYSTEM_LIBRARY;
        if (!system) {
            EnsureLibrary(info.library);
        }
        for (const MemberType& type : info.memberTypes) {
            EnsureTypeLibrary(type);
        }
        if (info.typed) {
            Byte(system ? RecordType::SystemClassWithMembersAndTypes
                        : RecordType::ClassWithMembersAndTypes);
        } else {
            Byte(system ? RecordType::SystemClassWithMembers : RecordType::ClassWithMembers);
        }
        I32(id);
        String(info.name);
        I32(static_cast<std::int32_t>(info.memberNames.size()));
        for (const std::string& name : info.memberNames) {
            String(name);
        }
        if (info.typed) {
            // The kinds of all members come first, then the extra info of those that need any; the
            // two lists are not interleaved.
            for (const MemberType& type : info.memberTypes) {
                Byte(static_cast<std::uint8_t>(type.binaryType));
            }
            for (const MemberType& type : info.memberTypes) {
                WriteTypeInfo(type);
            }
        }
        if (!system) {
            I32(_libraryIds[static_cast<std::size_t>(info.library)]);
        }
    }

    void WriteTypeInfo(const MemberType& type) {
        switch (type.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                // Char and Decimal are named apart because WritePrimitive codes them with varying
                // length, so they pass whatever fixed size PrimitiveSize gives.
                if (PrimitiveSize(type.primitive) == 0 && type.primitive != PrimitiveType::Char &&
                    type.primitive != PrimitiveType::Decimal) {
                    Invalid("a primitive member type without a primitive type");
                }
                Byte(static_cast<std::uint8_t>(type.primitive));
                break;
            case BinaryType::SystemClass:
                String(type.className.str());
                break;
            case BinaryType::Class:
                String(type.className.str());
                I32(_libraryIds[static_cast<std::size_t>(type.library)]);
                break;
            default:
                break;
        }
    }

    void WriteArray(const Object& array, std::int32_t id) {
        // Starts at 1 so the lengths can be multiplied: 2 by 3 needs 6 values, and a zero length
        // needs none. Without any lengths it would stay 1, so that case is refused on its own
        // below.
        std::size_t count = 1;
        for (const std::int32_t length : array.lengths) {
            if (length < 0) {
                Invalid("a negative array length");
            }
            count *= static_cast<std::size_t>(length);
        }
        // Only these kinds carry lower bounds, one per dimension. A bound given with another kind
        // is refused, since a reader would take it for the element type.
        const bool offset = array.arrayType == BinaryArrayType::SingleOffset ||
                            array.arrayType == BinaryArrayType::JaggedOffset ||
                            array.arrayType == BinaryArrayType::RectangularOffset;
        if (array.lengths.empty() || count != array.valueCount ||
            array.lowerBounds.size() != (offset ? array.lengths.size() : 0)) {
            Invalid("an array whose lengths do not match its elements");
        }
        const MemberType& element = array.elementType;
        // The short array records hold one length and no bounds, so only a plain one-dimensional
        // array fits them. Others, such as arrays of arrays or of a class, take the general
        // BinaryArray record.
        const bool simple = array.arrayType == BinaryArrayType::Single && array.lengths.size() == 1;
        if (simple && element.binaryType == BinaryType::Primitive) {
            Byte(RecordType::ArraySinglePrimitive);
            I32(id);
            I32(array.lengths[0]);
            WriteTypeInfo(element);
        } else if (simple && (element.binaryType == BinaryType::Object ||
                              element.binaryType == BinaryType::String)) {
            Byte(element.binaryType == BinaryType::Object ? RecordType::ArraySingleObject
                                                          : RecordType::ArraySingleString);
            I32(id);
            I32(array.lengths[0]);
        } else {
            EnsureTypeLibrary(element);
            Byte(RecordType::BinaryArray);
            I32(id);
            Byte(static_cast<std::uint8_t>(array.arrayType));
            I32(static_cast<std::int32_t>(array.lengths.size()));
            for (const std::int32_t length : array.lengths) {
                I32(length);
            }
            for (const std::int32_t bound : array.lowerBounds) {
                I32(bound);
            }
            Byte(static_cast<std::uint8_t>(element.binaryType));
            WriteTypeInfo(element);
        }
        WriteElements(_graph.Values(array), element);
    }

    void WriteElements(std::span<const NrbfValue> values, const MemberType& element) {
        if (element.binaryType == BinaryType::Primitive) {
            for (const NrbfValue& value : values) {
                WritePrimitive(element.primitive, value);
            }
            return;
        }
        std::size_t i = 0;
        while (i < values.size()) {
            if (!values[i].IsNull()) {
                WriteValue(&element, values[i]);
                ++i;
                continue;
            }
            std::size_t run = 1;
            while (i + run < values.size() && values[i + run].IsNull()) {
                ++run;
            }
            // The count byte holds up to 255, so three nulls in a row take two bytes, while 256
            // need the record with a four-byte count. Class members do not pass here; their nulls
            // are written one by one.
            if (run == 1) {
                Byte(RecordType::ObjectNull);
            } else if (run < 256) {
                Byte(RecordType::ObjectNullMultiple256);
                Byte(static_cast<std::uint8_t>(run));
            } else {
                Byte(RecordType::ObjectNullMultiple);
                I32(static_cast<std::int32_t>(run));
            }
            i += run;
        }
    }

    // --- values ------------------------------------------------------------------------------

    void WritePrimitive(PrimitiveType type, const NrbfValue& value) {
        // Values in primitive slots have no tag, so one of the wrong type could take a different
        // number of bytes and shift everything a reader finds after it.
        if (!value.IsPrimitive(type)) {
            Invalid(fmt::format("a value that is not the member's primitive type {}",
                                static_cast<int>(type)));
        }
        if (type == PrimitiveType::Char) {
            Utf8(static_cast<char32_t>(value.Bits()));
        } else if (type == PrimitiveType::Decimal) {
            // For a Decimal the bits are an index into the graph's decimals, whose text is what
            // gets written.
            if (value.Bits() >= _graph.decimals.size()) {
                Invalid("a Decimal index out of range");
            }
            String(_graph.decimals[value.Bits()]);
        } else {
            const std::size_t size = PrimitiveSize(type);
            if (size == 0) {
                Invalid("an invalid primitive type");
            }
            Raw(value.Bits(), size);
        }
    }

    // A member value or array element of declared type `type` (nullptr: untyped member).
    void WriteValue(const MemberType* type, const NrbfValue& value) {
        // Tested first, so that a null in a primitive slot meets WritePrimitive's check and is not
        // written as an ObjectNull record, which a reader would take for value bytes.
        if (type != nullptr && type->binaryType == BinaryType::Primitive) {
            WritePrimitive(type->primitive, value);
        } else if (value.IsNull()) {
            Byte(RecordType::ObjectNull);
        } else if (value.IsPrimitive()) {
            if (type != nullptr && type->binaryType != BinaryType::Object) {
                Invalid("a primitive value where the member type wants an object");
            }
            Byte(RecordType::MemberPrimitiveTyped);
            Byte(static_cast<std::uint8_t>(value.Type()));
            WritePrimitive(value.Type(), value);
        } else {
            WriteReference(CheckedObject(value.ObjectIndex()));
        }
    }

    // Decides between writing an object here and pointing to it. Class instances and arrays wait
    // in the queue, so a long chain of them does not deepen the recursion; only nested value types
    // do.
    void WriteReference(std::uint32_t index) {
        const Object& object = _graph.objects[index];
        if (object.kind == ObjectKind::Class && object.inlineStruct && _ids[index] == 0) {
            // A value type: written in place under a negative id. Past a nesting depth that
            // any reader accepts, it becomes a record of its own after the others instead.
            const std::int32_t id = -++_counter;
            // Set before the members are written, so a value type reached again from inside itself
            // becomes a reference and does not recurse forever. The number comes straight from the
            // counter, and _lastReference stays as it was.
            _ids[index] = id;
            // Sixteen nested levels are written in place; the seventeenth is queued, and Run later
            // writes its record under the same negative id.
            if (_inlineDepth >= MAX_INLINE_DEPTH) {
                _queue.push_back(index);
                Byte(RecordType::MemberReference);
                I32(id);
                return;
            }
            ++_inlineDepth;
            WriteClass(index, id);
            --_inlineDepth;
            return;
        }
        // A value type met a second time also comes this way: it has an id already, so it is not
        // queued and only its negative id is written.
        const auto [id, isNew] = TakeId(index);
        if (isNew && object.kind == ObjectKind::String) {
            WriteString(object, id);
            return;
        }
        if (isNew) {
            _queue.push_back(index);
        }
        Byte(RecordType::MemberReference);
        I32(id);
    }

    const NrbfGraph& _graph;
    std::vector<std::uint8_t> _out;
    std::vector<std::int32_t> _ids;         // stream id per object, 0 until it has one
    std::vector<std::int32_t> _libraryIds;  // stream id per library, 0 until written
    std::vector<std::uint32_t> _queue;      // objects referenced and not yet written
    std::size_t _size = 0;                  // bytes of `_out` in use
    // By class name, pointing into the graph's layouts: names are not copied.
    std::unordered_map<std::string_view, FirstRecord> _firstRecord;
    std::vector<ClassRecord> _recordOf;  // per class layout
    std::int32_t _counter = 0;
    int _inlineDepth = 0;
    std::int64_t _lastReference = NO_OBJECT;
};

}  // namespace

std::vector<std::uint8_t> NrbfWriter::Write(const NrbfGraph& graph) {
    return Emitter(graph).Run();
}

}  // namespace Persistence
