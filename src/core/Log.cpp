// Log: level filtering in front of a sink.
#include "core/Log.h"

namespace Core {

Log::Log(ILogSink& sink, LogLevel threshold) : _sink(sink), _threshold(threshold) {}

void Log::Write(LogLevel level, std::string_view line) {
    if (IsEnabled(level)) {
        _sink.Write(level, line);
    }
}

}  // namespace Core
