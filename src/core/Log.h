// The debug log. Lines carry a level; a line below the threshold costs one comparison (its
// arguments are not formatted), so per-frame debug lines are free while debug is off, as it
// is by default.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>

#include "core/ILogSink.h"
#include "core/LogLevel.h"

namespace Core {

class Log {
public:
    explicit Log(ILogSink& sink, LogLevel threshold = LogLevel::Info);

    bool IsEnabled(LogLevel level) const { return level >= _threshold; }
    void SetThreshold(LogLevel threshold) { _threshold = threshold; }
    LogLevel Threshold() const { return _threshold; }

    void Write(LogLevel level, std::string_view line);

    template <typename... A>
    void Debug(fmt::format_string<A...> format, A&&... args) {
        Emit(LogLevel::Debug, format, std::forward<A>(args)...);
    }
    template <typename... A>
    void Info(fmt::format_string<A...> format, A&&... args) {
        Emit(LogLevel::Info, format, std::forward<A>(args)...);
    }
    template <typename... A>
    void Warning(fmt::format_string<A...> format, A&&... args) {
        Emit(LogLevel::Warning, format, std::forward<A>(args)...);
    }
    template <typename... A>
    void Error(fmt::format_string<A...> format, A&&... args) {
        Emit(LogLevel::Error, format, std::forward<A>(args)...);
    }

private:
    template <typename... A>
    void Emit(LogLevel level, fmt::format_string<A...> format, A&&... args) {
        if (IsEnabled(level)) {
            Write(level, fmt::format(format, std::forward<A>(args)...));
        }
    }

    ILogSink& _sink;
    LogLevel _threshold;
};

}  // namespace Core
