// The game's analytics sink: one JSON object per event, one per line, appended to
// "analytics.jsonl" in the persistent data folder and rotated once it reaches about 1 MB.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "services/IAnalyticsSink.h"

namespace Services {

class JsonLinesAnalyticsSink final : public IAnalyticsSink {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";
    // The previous file, replaced at each rotation: at most two files ever exist.
    static constexpr const char* ROTATED_FILE_NAME = "analytics.1.jsonl";
    static constexpr std::uintmax_t DEFAULT_MAX_BYTES = 1024 * 1024;

    // Writes into `dataFolder` (created when missing); a file that would grow past `maxBytes`
    // is rotated before the line is written.
    explicit JsonLinesAnalyticsSink(std::filesystem::path dataFolder,
                                    std::uintmax_t maxBytes = DEFAULT_MAX_BYTES);

    // Appends {"event":name,"params":{...}}; never throws: a failed write is counted and dropped.
    void Report(const std::string& eventName, const AnalyticsArgs& args) override;

    // The line written for one event, without its newline. Integers stay integers, texts are
    // escaped (bytes that are not UTF-8 are replaced), no text is null.
    static std::string ToJsonLine(const std::string& eventName, const AnalyticsArgs& args);

    const std::filesystem::path& FilePath() const { return _filePath; }
    const std::filesystem::path& RotatedFilePath() const { return _rotatedPath; }
    int32_t FailedWrites() const { return _failedWrites; }  // events that could not be written

private:
    bool Append(const std::string& line);
    void RotateIfFull(std::uintmax_t lineBytes);

    std::filesystem::path _folder;
    std::filesystem::path _filePath;
    std::filesystem::path _rotatedPath;
    std::uintmax_t _maxBytes;
    int32_t _failedWrites = 0;
};

}  // namespace Services
