// Reading configuration assets from files.
#include "settings/FolderAssetSource.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "settings/ConfigError.h"

namespace Settings {

// Turns an asset name into a file path and reads that file whole on each request, keeping no copy.
FolderAssetSource::FolderAssetSource(std::filesystem::path folder) : _folder(std::move(folder)) {}

std::optional<std::string> FolderAssetSource::ReadText(const std::string& name) const {
    const std::filesystem::path path = PathOf(name);
    std::error_code error;
    // With an error code this check does not throw; a failed query returns false and counts as
    // absent.
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A file that did not open also leaves the text empty; is_open tells it from a truly empty
    // file, which is returned as empty text.
    if (file.bad() || !file.is_open()) {
        throw ConfigError(name, "", "cannot read " + path.string());
    }
    return text;
}

std::string FolderAssetSource::Describe(const std::string& name) const {
    return PathOf(name).string();
}

std::filesystem::path FolderAssetSource::PathOf(const std::string& name) const {
    // Asset names are the game's own constants; only the folder comes from outside.
    return _folder / (name + ".json");
}

}  // namespace Settings
