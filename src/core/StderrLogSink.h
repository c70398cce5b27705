// Writes log lines to standard error, one per line, prefixed by their level.
#pragma once

#include "core/ILogSink.h"

namespace Core {

class StderrLogSink final : public ILogSink {
public:
    void Write(LogLevel level, std::string_view line) override;
};

}  // namespace Core
