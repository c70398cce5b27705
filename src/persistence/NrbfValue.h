// One member value or array element of an object graph: null, a primitive held as its raw
// bits, or a reference to another object of the graph (by index, never by stream id).
#pragma once

#include <cstdint>

#include "persistence/NrbfEnums.h"

namespace Persistence {

class NrbfValue {
public:
    enum class Kind : std::uint8_t { Null, Primitive, Object };

    NrbfValue() = default;  // null

    static NrbfValue Null() { return NrbfValue(); }
    // A primitive from its raw bits: integers zero-extended from their two's complement
    // form, floats as their IEEE-754 pattern, Char as its code point, Decimal as an index
    // into the graph's decimal texts.
    static NrbfValue Primitive(PrimitiveType type, std::uint64_t bits);
    static NrbfValue Boolean(bool value);
    static NrbfValue Int32(std::int32_t value);
    static NrbfValue Int64(std::int64_t value);
    static NrbfValue Single(float value);  // bit for bit, NaN payloads and -0 included
    static NrbfValue Double(double value);
    static NrbfValue Object(std::uint32_t index);

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsPrimitive() const { return _kind == Kind::Primitive; }
    bool IsObject() const { return _kind == Kind::Object; }
    bool IsPrimitive(PrimitiveType type) const { return IsPrimitive() && _type == type; }

    PrimitiveType Type() const { return _type; }  // None unless a primitive
    std::uint64_t Bits() const { return _bits; }
    std::uint32_t ObjectIndex() const { return _index; }

    // The primitive read as the given type; the caller checks Type() first.
    bool AsBoolean() const { return _bits != 0; }
    std::int32_t AsInt32() const;
    std::int64_t AsInt64() const;
    float AsSingle() const;
    double AsDouble() const;

    bool operator==(const NrbfValue& other) const = default;

private:
    Kind _kind = Kind::Null;
    PrimitiveType _type = PrimitiveType::None;
    std::uint32_t _index = 0;
    std::uint64_t _bits = 0;
};

}  // namespace Persistence
