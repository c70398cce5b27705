// Severity of a log line; lines below the log's threshold are neither formatted nor written.
#pragma once

namespace Core {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

const char* LogLevelName(LogLevel level);

}  // namespace Core
