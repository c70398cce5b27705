// Reads one MS-NRBF stream into a typed graph, or rejects it with a reason.
#include "persistence/NrbfReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Persistence {

namespace {

using MemberType = NrbfGraph::MemberType;
using ClassInfo = NrbfGraph::ClassInfo;
using Object = NrbfGraph::Object;
using ObjectKind = NrbfGraph::ObjectKind;

// Parses a byte stream into an NrbfGraph under the caller's limits. Parser reads the header, then
// one record after another until MessageEnd; a class or array record reads its values in place,
// and a nested record brings it back to ReadObjectRecord one level deeper. Stream ids become
// indices through an IdTable: a reference to a known id is resolved at once, a forward one is kept
// as a fixup that Finish fills in. A malformed stream throws a ParseError, which Read turns into
// the message and offset of its result.
struct ParseError {
    std::string message;
    std::size_t offset;
};

// Length of the UTF-8 sequence starting at `bytes[0]` if it is a valid, shortest-form
// encoding of a scalar value (no surrogates, nothing above U+10FFFF); 0 otherwise.
std::size_t Utf8SequenceLength(const std::uint8_t* bytes, std::size_t left, char32_t* code) {
    // Reads the lead byte before looking at the size, so callers must have at least one byte left.
    const std::uint8_t lead = bytes[0];
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        *code = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1Fu;
        // The smallest value that needs this length. The bytes C0 80 decode to 0, below 0x80, and
        // are refused as an overlong form.
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0Fu;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07u;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (length > left) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((bytes[i] & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: E2 82 AC starts as 2, becomes 0x82 and ends as
        // 0x20AC.
        value = (value << 6) | (bytes[i] & 0x3Fu);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    *code = value;
    return length;
}

bool IsValidUtf8(const std::uint8_t* bytes, std::size_t size) {
    std::size_t i = 0;
    while (i < size) {
        // Eight ASCII bytes at a time: most names and ids are plain ASCII.
        while (size - i >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes + i, sizeof word);
            // A high bit set in any of the eight bytes means non-ASCII text, so the loop below
            // takes over; memcpy allows the unaligned load.
            if ((word & 0x8080808080808080ull) != 0) {
                break;
            }
            i += 8;
        }
        if (i == size) {
            break;
        }
        // Reached for ASCII bytes ahead of a non-ASCII one in the same word, and for a tail
        // shorter than eight bytes.
        if (bytes[i] < 0x80) {
            ++i;
            continue;
        }
        char32_t code = 0;
        const std::size_t length = Utf8SequenceLength(bytes + i, size - i, &code);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

// Stream ids to indices: open addressing with linear probing, so that the few hundred ids
// of a save cost no allocation each.
class IdTable {
public:
    // Marks an empty slot and also serves as the answer for an unknown id, so it can never be
    // stored as an index.
    static constexpr std::uint32_t NONE = 0xFFFFFFFFu;

    void Reserve(std::size_t count) {
        std::size_t capacity = 16;
        // Capacities are powers of two, as the mask needs, and leave half of the slots free: 100
        // ids lead to 256 slots, because 128 is less than 200.
        while (capacity < count * 2) {
            capacity *= 2;
        }
        Rehash(capacity);
    }

    std::uint32_t Find(std::int32_t id) const {
        if (_slots.empty()) {
            return NONE;
        }
        // Ends without a counter because Insert keeps at least half of the slots empty. An empty
        // slot holds NONE, which is returned as it is.
        for (std::size_t at = Hash(id);; at = (at + 1) & _mask) {
            const Slot& slot = _slots[at];
            if (slot.index == NONE || slot.id == id) {
                return slot.index;
            }
        }
    }

    // False when `id` is present already.
    bool Insert(std::int32_t id, std::uint32_t index) {
        // Grows before the table would be more than half full: with 16 slots the eighth id still
        // fits, and the ninth doubles them to 32.
        if ((_count + 1) * 2 > _slots.size()) {
            Rehash(_slots.empty() ? 16 : _slots.size() * 2);
        }
        for (std::size_t at = Hash(id);; at = (at + 1) & _mask) {
            Slot& slot = _slots[at];
            if (slot.index == NONE) {
                slot = {id, index};
                ++_count;
                return true;
            }
            if (slot.id == id) {
                // The first entry stays as it was; NewObject turns this answer into an error.
                return false;
            }
        }
    }

private:
    struct Slot {
        std::int32_t id = 0;
        std::uint32_t index = NONE;
    };

    std::size_t Hash(std::int32_t id) const {
        // The cast makes negative ids well defined. An odd multiplier keeps ids that differ in
        // their low bits in different slots, so a run of consecutive ids no longer than the table
        // does not collide.
        return (static_cast<std::uint32_t>(id) * 0x9E3779B1u) & _mask;
    }

    // The capacity must be a power of two for the mask to work. Slots depend on the mask, so the
    // entries are inserted afresh, and the count starts at 0 because Insert counts them again.
    void Rehash(std::size_t capacity) {
        std::vector<Slot> old = std::move(_slots);
        _slots.assign(capacity, Slot{});
        _mask = capacity - 1;
        _count = 0;
        for (const Slot& slot : old) {
            if (slot.index != NONE) {
                Insert(slot.id, slot.index);
            }
        }
    }

    std::vector<Slot> _slots;
    std::size_t _mask = 0;
    std::size_t _count = 0;
};

// Good for one Run, which moves the graph out. It keeps a pointer to the stream and a reference to
// the limits, so both must outlive it.
class Parser {
public:
    Parser(std::span<const std::uint8_t> bytes, const NrbfReader::Limits& limits)
        : _data(bytes.data()), _size(bytes.size()), _limits(limits) {
        // Save files run at about 70 bytes per object; this avoids most regrowth without
        // reserving far more than a real file uses.
        const std::size_t expected = std::min(_size / 64 + 16, _limits.maxObjects);
        // A stream of 6400 bytes gives 116 objects and room for 464 values. These are only
        // reservations; the limits are enforced as records are read.
        _graph.objects.reserve(expected);
        _graph.values.reserve(expected * 4);
        _graph.classes.reserve(32);
        _planStart.reserve(32);
        _plan.reserve(256);
        _fixups.reserve(expected);
        _objectIds.Reserve(expected);
    }

    NrbfGraph Run() {
        ReadHeader();
        for (;;) {
            // Remembered so that an error gives the offset of the record at fault, not of the byte
            // where reading stopped.
            _recordStart = _pos;
            const std::uint8_t type = Byte("a record type (the stream has no MessageEnd)");
            switch (static_cast<RecordType>(type)) {
                case RecordType::MessageEnd:
                    // MessageEnd must be the last byte, so a second stream appended to the first
                    // is refused.
                    if (_pos != _size) {
                        Fail(fmt::format("{} trailing bytes after MessageEnd", _size - _pos));
                    }
                    // Only now are all ids known, so forward references and the root can be
                    // resolved.
                    Finish();
                    return std::move(_graph);
                case RecordType::BinaryLibrary:
                    ReadLibrary();
                    break;
                default:
                    // This check has to come before ReadObjectRecord, whose default case takes
                    // whatever it does not list for an ArraySingleString.
                    if (!IsObjectRecord(type)) {
                        FailRecord(type, "at the top level");
                    }
                    ReadObjectRecord(static_cast<RecordType>(type), 0);
                    break;
            }
        }
    }

private:
    // --- bytes -------------------------------------------------------------------------

    [[noreturn]] void Fail(std::string message) const {
        throw ParseError{std::move(message), _recordStart};
    }

    std::size_t Left() const { return _size - _pos; }

    void Need(std::size_t count, const char* what) const {
        // Compares with what is left instead of adding to the position, so a huge count cannot
        // wrap around and pass.
        if (count > Left()) {
            Fail(fmt::format("{} needs {} bytes but {} are left", what, count, Left()));
        }
    }

    std::uint8_t Byte(const char* what) {
        Need(1, what);
        return _data[_pos++];
    }

    std::uint32_t U32(const char* what) {
        Need(4, what);
        const std::uint32_t value = static_cast<std::uint32_t>(Raw(4));
        return value;
    }

    std::int32_t I32(const char* what) { return static_cast<std::int32_t>(U32(what)); }

    // The next `size` (at most 8, already checked) bytes as a little-endian number.
    std::uint64_t Raw(std::size_t size) {
        const std::uint8_t* p = _data + _pos;
        // Moves the position without a check: the caller must have called Need for this size.
        _pos += size;
        std::uint64_t value = 0;
        if constexpr (std::endian::native == std::endian::little) {
            // Fixed sizes, so that each copy is one load rather than a call to memcpy.
            switch (size) {
                case 1:
                    value = *p;
                    break;
                case 2: {
                    std::uint16_t part = 0;
                    std::memcpy(&part, p, sizeof part);
                    value = part;
                    break;
                }
                case 4: {
                    std::uint32_t part = 0;
                    std::memcpy(&part, p, sizeof part);
                    value = part;
                    break;
                }
                // Eight bytes. The callers pass 4 or a non-zero PrimitiveSize, so no other size
                // gets here.
                default:
                    std::memcpy(&value, p, sizeof value);
                    break;
            }
        } else {
            for (std::size_t i = 0; i < size; ++i) {
                // The first byte is the lowest: 01 02 gives 0x0201, or 513, on any machine.
                value |= static_cast<std::uint64_t>(p[i]) << (8 * i);
            }
        }
        return value;
    }

    // A count that must lie in [0, limit]; `what` names it in the error.
    std::size_t Count(const char* what, std::size_t limit) {
        const std::int32_t value = I32(what);
        // Tested before the cast below, which would turn -1 into an enormous size.
        if (value < 0) {
            Fail(fmt::format("negative {} {}", what, value));
        }
        // The limit holds before a caller allocates for the count, so a few bytes cannot ask for
        // gigabytes.
        if (static_cast<std::size_t>(value) > limit) {
            Fail(fmt::format("{} {} is beyond the limit of {}", what, value, limit));
        }
        return static_cast<std::size_t>(value);
    }

    // A LengthPrefixedString: a 7-bit varint byte count (at most five bytes, below 2^31),
    // then UTF-8.
    std::string String(const char* what) { return std::string(StringView(what)); }

    // The same, in place in the stream.
    std::string_view StringView(const char* what) {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            const std::uint8_t part = Byte(what);
            // A fifth byte with its continuation bit set fails here, so the loop ends and the
            // shift never goes past 28.
            if (shift == 28 && (part & 0xF0) != 0) {
                Fail(fmt::format("the length of {} is beyond 2^31", what));
            }
            // Seven bits per byte, lowest first: AC 02 gives 0x2C plus 2 shifted by 7, which is 44
            // + 256 = 300.
            length |= static_cast<std::uint32_t>(part & 0x7F) << shift;
            if ((part & 0x80) == 0) {
                break;
            }
        }
        // The length comes from the stream, so it must be checked before the UTF-8 test reads that
        // many bytes.
        Need(length, what);
        const std::uint8_t* start = _data + _pos;
        if (!IsValidUtf8(start, length)) {
            Fail(fmt::format("{} is not valid UTF-8", what));
        }
        _pos += length;
        // The view points into the caller's bytes; text that goes into the graph is copied from
        // it, so the graph does not depend on the stream.
        return {reinterpret_cast<const char*>(start), length};
    }

    // A type name, held once however often the stream repeats it.
    SharedName TypeName(const char* what) {
        const std::string_view text = StringView(what);
        // A linear search over the distinct names met so far; only a new name is copied out of the
        // stream.
        for (const SharedName& known : _typeNames) {
            if (known == text) {
                return known;
            }
        }
        return _typeNames.emplace_back(std::string(text));
    }

    // --- header, libraries, ids ----------------------------------------------------------

    void ReadHeader() {
        _recordStart = 0;
        const std::uint8_t type = Byte("the stream header");
        if (type != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
            Fail(fmt::format("the stream starts with record type {}, not a header", type));
        }
        // The root object has not been read yet, so its id is kept for Finish to look up.
        _rootId = I32("the root id");
        // Read only to move past it; nothing depends on its value.
        I32("the header id");
        const std::int32_t major = I32("the major version");
        const std::int32_t minor = I32("the minor version");
        if (major != 1 || minor != 0) {
            Fail(fmt::format("unsupported format version {}.{}", major, minor));
        }
    }

    void ReadLibrary() {
        const std::int32_t id = I32("a library id");
        std::string name = String("a library name");
        // The index is the size before the push below, so the first library gets 0. Library ids
        // have a map apart from the object ids, so a library and an object may carry the same
        // number.
        if (!_libraryIds.emplace(id, static_cast<std::int32_t>(_graph.libraries.size())).second) {
            Fail(fmt::format("library id {} is defined twice", id));
        }
        _graph.libraries.push_back(std::move(name));
    }

    std::int32_t LibraryIndex(std::int32_t id) const {
        const auto found = _libraryIds.find(id);
        // Unlike an object reference, a library id cannot point forward: its record must come
        // before the class that uses it.
        if (found == _libraryIds.end()) {
            Fail(fmt::format("library id {} is used before it is defined", id));
        }
        return found->second;
    }

    // Reserves the object for stream id `id` and returns its index.
    std::uint32_t NewObject(std::int32_t id, ObjectKind kind) {
        // Checked before the id is entered, so the number of objects never exceeds the limit.
        if (_graph.objects.size() >= _limits.maxObjects) {
            Fail(fmt::format("more than {} objects", _limits.maxObjects));
        }
        const auto index = static_cast<std::uint32_t>(_graph.objects.size());
        // The id is known from here on, before the object's values are read, so a nested record
        // can refer back to the object that contains it.
        if (!_objectIds.Insert(id, index)) {
            Fail(fmt::format("object id {} is defined twice", id));
        }
        _graph.objects.emplace_back();
        _graph.objects.back().kind = kind;
        return index;
    }

    // Gives object `index` the next `count` (null) values of the graph; returns the first.
    std::size_t ReserveValues(std::uint32_t index, std::size_t count) {
        const std::size_t first = _graph.values.size();
        // The whole range is taken at once, before nested records add theirs, which keeps it
        // contiguous: an object with 3 members starting at 10 owns 10 to 12, and the first nested
        // object starts at 13.
        _graph.values.resize(first + count);
        _graph.objects[index].firstValue = static_cast<std::uint32_t>(first);
        _graph.objects[index].valueCount = static_cast<std::uint32_t>(count);
        return first;
    }

    void ChargeValues(std::size_t count) {
        // The total never exceeds the limit, so the subtraction cannot go below zero, whereas
        // adding the count first could overflow.
        if (count > _limits.maxValues - _values) {
            Fail(fmt::format("more than {} member values and elements", _limits.maxValues));
        }
        _values += count;
    }

    // --- type information ------------------------------------------------------------------

    PrimitiveType ReadPrimitiveType() {
        const std::uint8_t code = Byte("a primitive type");
        const auto type = static_cast<PrimitiveType>(code);
        // Refused here because ReadPrimitive takes any type that has no size and is not Char for a
        // Decimal, and so would misread a bad code.
        if (code == 0 || code == 4 || code > static_cast<std::uint8_t>(PrimitiveType::UInt64)) {
            Fail(fmt::format("invalid primitive type {}", code));
        }
        return type;
    }

    BinaryType ReadBinaryType() {
        const std::uint8_t code = Byte("a member type");
        if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
            Fail(fmt::format("unknown member type {}", code));
        }
        return static_cast<BinaryType>(code);
    }

    void ReadTypeInfo(MemberType& type) {
        // Needs binaryType set beforehand, since it decides what follows: one byte for primitives,
        // a name for system classes, a name and a library id for other classes, and nothing for
        // the rest.
        switch (type.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                type.primitive = ReadPrimitiveType();
                break;
            case BinaryType::SystemClass:
                type.className = TypeName("a class name");
                break;
            case BinaryType::Class:
                type.className = TypeName("a class name");
                type.library = LibraryIndex(I32("a library id"));
                break;
            default:
                break;
        }
    }

    // --- values ------------------------------------------------------------------------------

    NrbfValue ReadPrimitive(PrimitiveType type) {
        const std::size_t size = PrimitiveSize(type);
        if (size != 0) {
            Need(size, "a primitive value");
            const std::uint64_t bits = Raw(size);
            // Other bytes are refused, so a Boolean in the graph is always 0 or 1.
            if (type == PrimitiveType::Boolean && bits > 1) {
                Fail(fmt::format("Boolean value {} is neither 0 nor 1", bits));
            }
            // The bits are stored as read: a Double or a DateTime is not converted here.
            return NrbfValue::Primitive(type, bits);
        }
        if (type == PrimitiveType::Char) {
            // Utf8SequenceLength reads the lead byte unchecked, so one byte must be there; it
            // checks the others against what is left.
            Need(1, "a Char value");
            char32_t code = 0;
            const std::size_t length = Utf8SequenceLength(_data + _pos, Left(), &code);
            if (length == 0) {
                Fail("a Char value is not valid UTF-8");
            }
            _pos += length;
            return NrbfValue::Primitive(type, code);
        }
        // Decimal: its text.
        _graph.decimals.push_back(String("a Decimal value"));
        // A text does not fit in the value, so the value holds its index in the graph's decimals:
        // the third Decimal gets 2.
        return NrbfValue::Primitive(type, _graph.decimals.size() - 1);
    }

    // A reference that may point forward: resolved now when the id is known, else at the end.
    NrbfValue Reference(std::int32_t id, std::size_t slot) {
        const std::uint32_t found = _objectIds.Find(id);
        if (found != IdTable::NONE) {
            return NrbfValue::Object(found);
        }
        // Keeps the slot as an index, since the values may move as they grow, and the record's
        // offset for an error that shows up only at the end.
        _fixups.push_back({slot, id, _recordStart});
        // A placeholder: Finish overwrites it or fails, so no unresolved reference is handed out
        // as null.
        return NrbfValue::Null();
    }

    // AnyValue is for slots declared as Object or without a type, where a primitive may stand with
    // its own type code; References refuses such a primitive.
    enum class Allowed : std::uint8_t { References, AnyValue };

    // The record that holds a non-primitive member value or array element, for `slot` of
    // the graph's values.
    NrbfValue ReadValueRecord(Allowed allowed, std::size_t slot, std::size_t depth) {
        for (;;) {
            const std::size_t start = _pos;
            const std::uint8_t type = Byte("a value record");
            switch (static_cast<RecordType>(type)) {
                case RecordType::BinaryLibrary:
                    _recordStart = start;
                    ReadLibrary();
                    // A library record may precede the object that needs it. It is not the value
                    // itself, so the loop goes on to the next record.
                    continue;
                case RecordType::MemberReference:
                    _recordStart = start;
                    return Reference(I32("a referenced id"), slot);
                case RecordType::ObjectNull:
                    return NrbfValue::Null();
                case RecordType::MemberPrimitiveTyped:
                    _recordStart = start;
                    if (allowed != Allowed::AnyValue) {
                        Fail("a typed primitive where the member type wants an object");
                    }
                    // The type code comes first in the stream, and the argument is read before the
                    // call, so the order is right.
                    return ReadPrimitive(ReadPrimitiveType());
                default:
                    _recordStart = start;
                    if (!IsObjectRecord(type)) {
                        FailRecord(type, "as a value");
                    }
                    // The added level is what lets ReadObjectRecord stop deep nesting before it
                    // exhausts the call stack.
                    return NrbfValue::Object(
                        ReadObjectRecord(static_cast<RecordType>(type), depth + 1));
            }
        }
    }

    // Fills the `count` elements of array `owner` (already sized, all null), null runs
    // included. The object is looked up by index each time: nested records append objects.
    void ReadElements(std::uint32_t owner, std::size_t count, BinaryType elementType,
                      PrimitiveType primitive, std::size_t depth) {
        const std::size_t first = _graph.objects[owner].firstValue;
        // Primitive elements follow each other without record bytes, so they must not go through
        // ReadValueRecord.
        if (elementType == BinaryType::Primitive) {
            for (std::size_t i = 0; i < count; ++i) {
                const NrbfValue value = ReadPrimitive(primitive);
                _graph.values[first + i] = value;
            }
            return;
        }
        const Allowed allowed =
            elementType == BinaryType::Object ? Allowed::AnyValue : Allowed::References;
        std::size_t i = 0;
        while (i < count) {
            Need(1, "an array element");
            // Only looked at, not consumed: unless it starts a null run, ReadValueRecord has to
            // read the same byte again.
            const auto type = static_cast<RecordType>(_data[_pos]);
            if (type == RecordType::ObjectNullMultiple256 ||
                type == RecordType::ObjectNullMultiple) {
                _recordStart = _pos++;
                // The short form has a one-byte count, the other a 32-bit one that Count checks
                // for sign and size.
                const std::size_t run = type == RecordType::ObjectNullMultiple256
                                            ? Byte("a null run")
                                            : Count("null run", count);
                // With 10 elements and 7 filled, a run of 4 is refused, as it would reach into the
                // next object's values. Refusing 0 makes each record fill at least one slot.
                if (run == 0 || run > count - i) {
                    Fail(
                        fmt::format("a null run of {} where {} elements are left", run, count - i));
                }
                i += run;  // the slots are null already
                continue;
            }
            // Read into a local first, because a nested record can make the values vector grow and
            // move the slot.
            const NrbfValue value = ReadValueRecord(allowed, first + i, depth);
            _graph.values[first + i] = value;
            ++i;
        }
    }

    // --- object records --------------------------------------------------------------------

    static bool IsObjectRecord(std::uint8_t type) {
        // Must list just the types ReadObjectRecord handles; one added here alone would be read as
        // a string array.
        switch (static_cast<RecordType>(type)) {
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryObjectString:
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                return true;
            default:
                return false;
        }
    }

    [[noreturn]] void FailRecord(std::uint8_t type, const char* where) const {
        // Tells a known record in the wrong place from a remoting record and from an unknown byte,
        // so that the message names the real cause.
        switch (static_cast<RecordType>(type)) {
            case RecordType::SerializedStreamHeader:
            case RecordType::MemberPrimitiveTyped:
            case RecordType::MemberReference:
            case RecordType::ObjectNull:
            case RecordType::MessageEnd:
            case RecordType::BinaryLibrary:
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple:
                Fail(fmt::format("record type {} is not allowed {}", type, where));
            case RecordType::MethodCall:
            case RecordType::MethodReturn:
                Fail(fmt::format("remoting record type {} is not supported", type));
            default:
                Fail(fmt::format("unknown record type {}", type));
        }
    }

    std::uint32_t ReadObjectRecord(RecordType type, std::size_t depth) {
        // Top-level records have depth 0, so with a limit of 2 the depths 0, 1 and 2 pass and 3
        // fails.
        if (depth > _limits.maxDepth) {
            Fail(fmt::format("records nested more than {} deep", _limits.maxDepth));
        }
        switch (type) {
            case RecordType::ClassWithId:
                return ReadClassWithId(depth);
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
                return ReadClass(type, depth);
            case RecordType::BinaryObjectString: {
                const std::int32_t id = I32("a string id");
                std::string text = String("a string value");
                const std::uint32_t index = NewObject(id, ObjectKind::String);
                _graph.objects[index].text = std::move(text);
                return index;
            }
            case RecordType::BinaryArray:
                return ReadBinaryArray(depth);
            case RecordType::ArraySinglePrimitive: {
                const std::int32_t id = I32("an array id");
                const std::size_t length = Count("array length", _limits.maxArrayLength);
                return ReadSingleArray(id, length, MemberType::Primitive(ReadPrimitiveType()),
                                       depth);
            }
            case RecordType::ArraySingleObject: {
                const std::int32_t id = I32("an array id");
                const std::size_t length = Count("array length", _limits.maxArrayLength);
                // A default MemberType has the element type Object, so the elements may be typed
                // primitives as well as references.
                return ReadSingleArray(id, length, MemberType{}, depth);
            }
            default: {  // ArraySingleString
                const std::int32_t id = I32("an array id");
                const std::size_t length = Count("array length", _limits.maxArrayLength);
                return ReadSingleArray(id, length, MemberType::String(), depth);
            }
        }
    }

    std::uint32_t ReadClassWithId(std::size_t depth) {
        const std::int32_t id = I32("an object id");
        const std::int32_t metadataId = I32("a metadata id");
        const std::uint32_t found = _objectIds.Find(metadataId);
        // The metadata id is the object id of an earlier instance, whose layout is used again.
        // That instance may still be in the middle of being read, since its class is set before
        // its members, so a list node can contain another node.
        if (found == IdTable::NONE || _graph.objects[found].kind != ObjectKind::Class) {
            Fail(fmt::format("class metadata id {} does not name an earlier class record",
                             metadataId));
        }
        const std::uint32_t classInfo = _graph.objects[found].classInfo;
        return ReadClassValues(id, classInfo, depth);
    }

    std::uint32_t ReadClass(RecordType type, std::size_t depth) {
        const bool typed = type == RecordType::SystemClassWithMembersAndTypes ||
                           type == RecordType::ClassWithMembersAndTypes;
        const bool system = type == RecordType::SystemClassWithMembers ||
                            type == RecordType::SystemClassWithMembersAndTypes;
        const std::int32_t id = I32("an object id");
        ClassInfo info;
        info.typed = typed;
        info.name = String("a class name");
        const std::size_t members = Count("member count", _limits.maxMembers);
        Need(members, "the member names");  // each name takes at least its length byte
        info.memberNames.reserve(members);
        for (std::size_t i = 0; i < members; ++i) {
            info.memberNames.push_back(String("a member name"));
        }
        if (typed) {
            // One byte per type code, so a count larger than the stream fails before the vector is
            // sized.
            Need(members, "the member types");
            info.memberTypes.resize(members);
            for (MemberType& member : info.memberTypes) {
                member.binaryType = ReadBinaryType();
            }
            // A second pass, because the stream gives the type codes of all members first and then
            // the extra information in the same order. For an Int32 and a String that is two codes
            // and then one primitive code.
            for (MemberType& member : info.memberTypes) {
                ReadTypeInfo(member);
            }
        }
        // The library id comes after the member information, and only in these records; system
        // classes keep SYSTEM_LIBRARY.
        if (!system) {
            info.library = LibraryIndex(I32("a library id"));
        }
        // How each member's value is read, kept flat beside the layout: every object of
        // the class walks it, and nested records may move the layouts themselves.
        _planStart.push_back(static_cast<std::uint32_t>(_plan.size()));
        // Members of types Int32, String and Object give three steps: Int32's own code,
        // REFERENCE_RECORD and ANY_VALUE_RECORD. Without types, each step is ANY_VALUE_RECORD.
        for (std::size_t i = 0; i < members; ++i) {
            const BinaryType member = typed ? info.memberTypes[i].binaryType : BinaryType::Object;
            // ReadPrimitiveType accepts no code above UInt64, so a primitive's step cannot be
            // mistaken for one of the two record steps.
            _plan.push_back(member == BinaryType::Primitive
                                ? static_cast<std::uint8_t>(info.memberTypes[i].primitive)
                            : member == BinaryType::Object ? ANY_VALUE_RECORD
                                                           : REFERENCE_RECORD);
        }
        // Each class adds one entry to _planStart and one to the graph's classes, so the same
        // index serves both. This has to come after the loop, because it moves the layout away.
        const std::uint32_t classInfo = _graph.AddClass(std::move(info));
        return ReadClassValues(id, classInfo, depth);
    }

    std::uint32_t ReadClassValues(std::int32_t id, std::uint32_t classInfo, std::size_t depth) {
        const std::uint32_t index = NewObject(id, ObjectKind::Class);
        // A value type (KeyValuePair) has a negative id and is written where it is used.
        _graph.objects[index].inlineStruct = id < 0;
        // Set before the members are read, because a nested ClassWithId may name this very object
        // for its layout.
        _graph.objects[index].classInfo = classInfo;
        const std::size_t members = _graph.classes[classInfo].memberNames.size();
        // Charged before the values are reserved, so the limit holds before memory is taken.
        ChargeValues(members);
        const std::size_t first = ReserveValues(index, members);
        const std::size_t plan = _planStart[classInfo];
        for (std::size_t i = 0; i < members; ++i) {
            const std::uint8_t step = _plan[plan + i];
            // The right side of an assignment is evaluated first, so the slot is looked up only
            // after nested records have made the values grow.
            _graph.values[first + i] =
                step == ANY_VALUE_RECORD   ? ReadValueRecord(Allowed::AnyValue, first + i, depth)
                : step == REFERENCE_RECORD ? ReadValueRecord(Allowed::References, first + i, depth)
                                           : ReadPrimitive(static_cast<PrimitiveType>(step));
        }
        return index;
    }

    std::uint32_t ReadBinaryArray(std::size_t depth) {
        const std::int32_t id = I32("an array id");
        const std::uint8_t shape = Byte("an array shape");
        if (shape > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset)) {
            Fail(fmt::format("unknown array shape {}", shape));
        }
        const auto arrayType = static_cast<BinaryArrayType>(shape);
        const std::size_t rank = Count("array rank", _limits.maxRank);
        const bool multi = arrayType == BinaryArrayType::Rectangular ||
                           arrayType == BinaryArrayType::RectangularOffset;
        // Only the rectangular shapes may have several dimensions, and no shape may have none.
        if (rank == 0 || (!multi && rank != 1)) {
            Fail(fmt::format("array rank {} does not fit its shape", rank));
        }
        ArrayDimensions lengths;
        lengths.resize(rank);
        std::size_t count = 1;
        for (std::int32_t& length : lengths) {
            const std::size_t value = Count("array length", _limits.maxArrayLength);
            length = static_cast<std::int32_t>(value);
            // Dividing avoids an overflow in the product: with a limit of 1000 and lengths 50 and
            // 30, 50 is more than 1000 / 30 = 33 and fails. A length of 0 skips the division and
            // makes the count 0.
            if (value != 0 && count > _limits.maxArrayLength / value) {
                Fail(fmt::format("more than {} array elements", _limits.maxArrayLength));
            }
            count *= value;
        }
        ArrayDimensions lowerBounds;
        // Only the offset shapes carry lower bounds in the stream; for the others the list stays
        // empty and nothing may be read.
        if (arrayType == BinaryArrayType::SingleOffset ||
            arrayType == BinaryArrayType::JaggedOffset ||
            arrayType == BinaryArrayType::RectangularOffset) {
            lowerBounds.resize(rank);
            for (std::int32_t& bound : lowerBounds) {
                bound = I32("an array lower bound");
            }
        }
        MemberType elementType;
        elementType.binaryType = ReadBinaryType();
        ReadTypeInfo(elementType);
        // The elements are read as one flat run, so a 3 by 4 array is read as 12 elements.
        const std::uint32_t index = ReadSingleArray(id, count, std::move(elementType), depth);
        // Fetched only now, as nested records may have moved the objects. The single length of 12
        // set by ReadSingleArray is replaced by 3 and 4.
        Object& array = _graph.objects[index];
        array.arrayType = arrayType;
        array.lengths = std::move(lengths);
        array.lowerBounds = std::move(lowerBounds);
        return index;
    }

    std::uint32_t ReadSingleArray(std::int32_t id, std::size_t length, MemberType elementType,
                                  std::size_t depth) {
        if (elementType.binaryType == BinaryType::Primitive) {
            // Each element takes at least one byte, fixed-size ones exactly their size.
            const std::size_t size = PrimitiveSize(elementType.primitive);
            // Fails before anything is allocated when the stream is too short. Other element types
            // have no such check, because one null run can stand for many elements; for them the
            // charge below is the limit.
            Need(length * (size == 0 ? 1 : size), "the array's elements");
        }
        ChargeValues(length);
        const std::uint32_t index = NewObject(id, ObjectKind::Array);
        Object& array = _graph.objects[index];
        array.lengths = {static_cast<std::int32_t>(length)};
        // Copied out because the next lines move the element type away, and the array reference
        // may dangle once ReadElements adds objects.
        const BinaryType elements = elementType.binaryType;
        const PrimitiveType primitive = elementType.primitive;
        array.elementType = std::move(elementType);
        ReserveValues(index, length);
        ReadElements(index, length, elements, primitive, depth);
        return index;
    }

    // --- the end -----------------------------------------------------------------------------

    void Finish() {
        for (const Fixup& fixup : _fixups) {
            const std::uint32_t found = _objectIds.Find(fixup.id);
            if (found == IdTable::NONE) {
                // The error should point at the record that made the reference, which was read
                // long before this.
                _recordStart = fixup.offset;
                Fail(fmt::format("reference to object id {}, which never appears", fixup.id));
            }
            _graph.values[fixup.slot] = NrbfValue::Object(found);
        }
        const std::uint32_t root = _objectIds.Find(_rootId);
        if (root == IdTable::NONE) {
            // The root id stands in the header, so the error points there.
            _recordStart = 0;
            Fail(fmt::format("the root id {} names no object", _rootId));
        }
        _graph.root = root;
    }

    // A reference to an object that had not been read when it was met.
    struct Fixup {
        std::size_t slot;  // in the graph's values
        std::int32_t id;
        std::size_t offset;
    };

    const std::uint8_t* _data;
    std::size_t _size;
    std::size_t _pos = 0;
    std::size_t _recordStart = 0;
    const NrbfReader::Limits& _limits;
    NrbfGraph _graph;
    std::int32_t _rootId = 0;
    // The members and elements charged so far; it never exceeds the limit, on which the
    // subtraction in ChargeValues relies.
    std::size_t _values = 0;
    IdTable _objectIds;
    std::unordered_map<std::int32_t, std::int32_t> _libraryIds;
    std::vector<Fixup> _fixups;
    std::vector<SharedName> _typeNames;
    // Per class layout, where its members' steps begin in `_plan`; a step is the member's
    // primitive type, or one of the two kinds of record below.
    static constexpr std::uint8_t ANY_VALUE_RECORD = 0xFE;
    static constexpr std::uint8_t REFERENCE_RECORD = 0xFF;
    std::vector<std::uint32_t> _planStart;
    std::vector<std::uint8_t> _plan;
};

}  // namespace

NrbfReader::Result NrbfReader::Read(std::span<const std::uint8_t> bytes) {
    // The temporary limits live until the whole statement ends, which is after the parser that
    // refers to them is gone.
    return Read(bytes, Limits{});
}

NrbfReader::Result NrbfReader::Read(std::span<const std::uint8_t> bytes, const Limits& limits) {
    Result result;
    try {
        // If Run throws, nothing is assigned, so no half-read graph comes out with the error.
        result.graph = Parser(bytes, limits).Run();
        result.ok = true;
    } catch (const ParseError& error) {
        // Only ParseError is caught; a failed allocation, for one, goes on to the caller as an
        // exception.
        result.error = error.message;
        result.offset = error.offset;
    }
    return result;
}

}  // namespace Persistence
