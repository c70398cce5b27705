// The analytics file: JSON lines appended in the data folder, rotated at a size limit. Any
// failure (no folder, a full disk, a file in the way) costs the event, never the game.
#include "services/JsonLinesAnalyticsSink.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>
#include <type_traits>
#include <utility>

namespace Services {

namespace {

nlohmann::ordered_json ToJson(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> nlohmann::ordered_json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return nullptr;
            } else {
                return v;
            }
        },
        value);
}

}  // namespace

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::filesystem::path dataFolder,
                                               std::uintmax_t maxBytes)
    : _folder(std::move(dataFolder)),
      _filePath(_folder / FILE_NAME),
      _rotatedPath(_folder / ROTATED_FILE_NAME),
      _maxBytes(maxBytes) {}

void JsonLinesAnalyticsSink::Report(const std::string& eventName, const AnalyticsArgs& args) {
    try {
        if (!Append(ToJsonLine(eventName, args) + '\n')) {
            ++_failedWrites;
        }
    } catch (const std::exception&) {
        ++_failedWrites;
    }
}

std::string JsonLinesAnalyticsSink::ToJsonLine(const std::string& eventName,
                                               const AnalyticsArgs& args) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [key, value] : args) {
        params[key] = ToJson(value);
    }
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["event"] = eventName;
    line["params"] = std::move(params);
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool JsonLinesAnalyticsSink::Append(const std::string& line) {
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    if (error) {
        return false;
    }
    RotateIfFull(line.size());
    std::ofstream file(_filePath, std::ios::binary | std::ios::app);
    if (!file) {
        return false;
    }
    file.write(line.data(), static_cast<std::streamsize>(line.size()));
    file.flush();
    return static_cast<bool>(file);
}

void JsonLinesAnalyticsSink::RotateIfFull(std::uintmax_t lineBytes) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(_filePath, error);
    if (error || size == 0 || size + lineBytes <= _maxBytes) {
        return;  // absent or unreadable files are left to the append, which reports them
    }
    std::filesystem::rename(_filePath, _rotatedPath, error);  // replaces the older rotation
    if (error) {
        // Something is in the rotation's way: drop the full file rather than grow without end.
        std::filesystem::remove(_filePath, error);
    }
}

}  // namespace Services
