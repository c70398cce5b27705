// DataFolder: chooses and creates the folder the game keeps its files in.
#include "engine/DataFolder.h"

#include <stdexcept>
#include <system_error>

namespace Engine {

std::optional<DataFolder> DataFolder::Open(const std::string& overrideDir,
                                           const std::string& platformDefault, std::string& error) {
    const std::string& chosen = overrideDir.empty() ? platformDefault : overrideDir;
    if (chosen.empty()) {
        error = "no data folder: the platform offers none and none was given";
        return std::nullopt;
    }
    std::error_code code;
    std::filesystem::create_directories(chosen, code);
    if (!std::filesystem::is_directory(chosen, code)) {
        error = "the data folder " + chosen + " is not a folder and cannot be created";
        return std::nullopt;
    }
    return DataFolder(std::filesystem::path(chosen));
}

std::filesystem::path DataFolder::File(std::string_view name) const {
    const std::filesystem::path file(name);
    // The names are the game's own ("global.save"); anything with a folder part would leave
    // the data folder, so it is refused rather than followed.
    if (name.empty() || file.has_parent_path() || file.is_absolute() || name == "." ||
        name == "..") {
        throw std::invalid_argument("not a plain file name: " + std::string(name));
    }
    return _path / file;
}

DataFolder::DataFolder(std::filesystem::path path) : _path(std::move(path)) {}

}  // namespace Engine
