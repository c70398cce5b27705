// StderrLogSink: the game's default log destination.
#include "core/StderrLogSink.h"

#include <cstdio>

namespace Core {

void StderrLogSink::Write(LogLevel level, std::string_view line) {
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(line.size()),
                 line.data());
}

}  // namespace Core
