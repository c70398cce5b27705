// Facts about the format's enumerations that the reader and the writer share.
#include "persistence/NrbfEnums.h"

namespace Persistence {

// Gives the number of bytes a primitive value takes in the stream, which the reader uses to check
// and load fixed-size values.
std::size_t PrimitiveSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        // Zero means no fixed size: the reader then decodes a Char or a Decimal's text by itself.
        default:
            return 0;
    }
}

}  // namespace Persistence
