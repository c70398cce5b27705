// Where log lines go (standard error in the game, a vector in tests).
#pragma once

#include <string_view>

#include "core/LogLevel.h"

namespace Core {

class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(LogLevel level, std::string_view line) = 0;
};

}  // namespace Core
