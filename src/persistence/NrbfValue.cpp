// One member value or array element of an object graph.
#include "persistence/NrbfValue.h"

#include <cstring>

namespace Persistence {

// Packs each scalar into one 64-bit field tagged with its type, and unpacks it again. The typed
// factories reduce their argument to an unsigned pattern and pass it here, where it is stored
// unchecked. The As readers undo that without looking at the tag, so callers must match them to
// Type().
NrbfValue NrbfValue::Primitive(PrimitiveType type, std::uint64_t bits) {
    NrbfValue value;
    value._kind = Kind::Primitive;
    value._type = type;
    value._bits = bits;
    return value;
}

NrbfValue NrbfValue::Boolean(bool value) {
    return Primitive(PrimitiveType::Boolean, value ? 1 : 0);
}

NrbfValue NrbfValue::Int32(std::int32_t value) {
    // Casting through uint32_t prevents sign extension: -1 is held as 0x00000000FFFFFFFF, equal to
    // the same value built from raw bits.
    return Primitive(PrimitiveType::Int32, static_cast<std::uint32_t>(value));
}

NrbfValue NrbfValue::Int64(std::int64_t value) {
    return Primitive(PrimitiveType::Int64, static_cast<std::uint64_t>(value));
}

NrbfValue NrbfValue::Single(float value) {
    std::uint32_t bits = 0;
    // Equality compares this pattern, so 0.0f and -0.0f differ while identical NaNs match.
    std::memcpy(&bits, &value, sizeof bits);
    return Primitive(PrimitiveType::Single, bits);
}

NrbfValue NrbfValue::Double(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return Primitive(PrimitiveType::Double, bits);
}

NrbfValue NrbfValue::Object(std::uint32_t index) {
    NrbfValue value;
    value._kind = Kind::Object;
    value._index = index;
    return value;
}

std::int32_t NrbfValue::AsInt32() const {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(_bits));
}

std::int64_t NrbfValue::AsInt64() const {
    return static_cast<std::int64_t>(_bits);
}

float NrbfValue::AsSingle() const {
    // Narrowing by value first picks the low half on either byte order.
    const auto bits = static_cast<std::uint32_t>(_bits);
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

double NrbfValue::AsDouble() const {
    double value = 0;
    std::memcpy(&value, &_bits, sizeof value);
    return value;
}

}  // namespace Persistence
