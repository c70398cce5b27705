// A typed object graph as an MS-NRBF stream carries it: libraries, class layouts, objects
// (class instances, arrays, strings) and the root. References are indices into `objects`,
// so a graph does not depend on the ids a stream happened to use.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "persistence/ArrayDimensions.h"
#include "persistence/NrbfEnums.h"
#include "persistence/NrbfValue.h"
#include "persistence/SharedName.h"

namespace Persistence {

class NrbfGraph {
public:
    static constexpr std::int32_t SYSTEM_LIBRARY = -1;  // mscorlib: no BinaryLibrary record

    // The declared type of a member or of array elements, with its extra type information.
    struct MemberType {
        BinaryType binaryType = BinaryType::Object;
        PrimitiveType primitive = PrimitiveType::None;  // Primitive, PrimitiveArray
        std::int32_t library = SYSTEM_LIBRARY;          // Class: index into `libraries`
        SharedName className;                           // SystemClass, Class

        static MemberType Primitive(PrimitiveType type);
        static MemberType PrimitiveArray(PrimitiveType type);
        static MemberType String();
        static MemberType Plain(BinaryType type);  // a type with no extra information
        static MemberType SystemClass(std::string name);
        static MemberType Class(std::string name, std::int32_t library);

        bool operator==(const MemberType& other) const = default;
    };

    // A class layout: full name, library, member names and (when the stream gave them)
    // member types, in declaration order.
    struct ClassInfo {
        std::string name;
        std::int32_t library = SYSTEM_LIBRARY;  // index into `libraries`
        std::vector<std::string> memberNames;
        std::vector<MemberType> memberTypes;  // empty when untyped (each value a record)
        bool typed = true;

        bool operator==(const ClassInfo& other) const = default;
    };

    enum class ObjectKind : std::uint8_t { Class, Array, String };

    // Laid out small: a read makes a few hundred of these and touches each once.
    struct Object {
        std::uint32_t classInfo = 0;  // Class: index into `classes`
        // Class: members in order; Array: elements. A range of the graph's `values`.
        std::uint32_t firstValue = 0;
        std::uint32_t valueCount = 0;
        ObjectKind kind = ObjectKind::Class;
        bool inlineStruct = false;                            // Class: a value type, written
                                                              // where it is used
        BinaryArrayType arrayType = BinaryArrayType::Single;  // Array
        MemberType elementType;                               // Array
        ArrayDimensions lengths;                              // Array: one per dimension
        ArrayDimensions lowerBounds;                          // Array: the *Offset shapes only
        std::string text;                                     // String: UTF-8
    };

    std::vector<std::string> libraries;  // full assembly names
    std::vector<ClassInfo> classes;
    std::vector<Object> objects;
    std::vector<NrbfValue> values;      // of all objects, each object's in one range
    std::vector<std::string> decimals;  // texts of Decimal primitives
    std::uint32_t root = 0;             // index into `objects`

    // Builders for graphs made in code; each returns the new index.
    std::int32_t AddLibrary(std::string name);
    std::uint32_t AddClass(ClassInfo info);
    // The values are copied into `values`: a braced list of them costs no allocation.
    std::uint32_t AddObject(std::uint32_t classInfo, std::span<const NrbfValue> members);
    std::uint32_t AddObject(std::uint32_t classInfo, std::initializer_list<NrbfValue> members) {
        return AddObject(classInfo, std::span<const NrbfValue>(members.begin(), members.size()));
    }
    std::uint32_t AddStruct(std::uint32_t classInfo, std::span<const NrbfValue> members);
    std::uint32_t AddStruct(std::uint32_t classInfo, std::initializer_list<NrbfValue> members) {
        return AddStruct(classInfo, std::span<const NrbfValue>(members.begin(), members.size()));
    }
    std::uint32_t AddString(std::string text);
    // A single-dimension array, zero-based.
    std::uint32_t AddArray(MemberType elementType, std::span<const NrbfValue> elements);
    std::uint32_t AddArray(MemberType elementType, std::initializer_list<NrbfValue> elements) {
        return AddArray(std::move(elementType),
                        std::span<const NrbfValue>(elements.begin(), elements.size()));
    }

    std::span<const NrbfValue> Values(const Object& object) const;
    std::span<const NrbfValue> Values(std::uint32_t object) const;
    std::span<NrbfValue> Values(std::uint32_t object);

    // The value of `member` of class object `object`, or nullptr when it has no such member.
    const NrbfValue* FindMember(std::uint32_t object, std::string_view member) const;
    const ClassInfo& ClassOf(std::uint32_t object) const;
    // Compares two graphs by structure and content, ignoring how objects are numbered and
    // whether equal class layouts are stored once or twice (sharing of objects counts).
    bool SameAs(const NrbfGraph& other) const;
};

}  // namespace Persistence
