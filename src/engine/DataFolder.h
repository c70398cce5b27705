// The application's persistent data folder (saves, the key-value store): the platform's own
// folder by default, or one named on the command line, created when missing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class DataFolder {
public:
    // Uses `overrideDir` when it is not empty, else `platformDefault` (the backend's preference
    // folder). Returns nothing, with the reason in `error`, when neither names a folder that
    // exists or can be created.
    static std::optional<DataFolder> Open(const std::string& overrideDir,
                                          const std::string& platformDefault, std::string& error);

    const std::filesystem::path& Path() const { return _path; }
    // The path of a file directly inside the folder; `name` must be a plain file name.
    std::filesystem::path File(std::string_view name) const;

private:
    explicit DataFolder(std::filesystem::path path);

    std::filesystem::path _path;
};

}  // namespace Engine
