// Configuration assets read from a folder: asset "X" is the file "<folder>/X.json". The game
// uses assets/config; tests and `--assets DIR` name another folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "settings/IAssetSource.h"

namespace Settings {

class FolderAssetSource : public IAssetSource {
public:
    explicit FolderAssetSource(std::filesystem::path folder);

    // Nothing when the file is absent or is not a regular file; throws ConfigError when it
    // exists but cannot be read.
    std::optional<std::string> ReadText(const std::string& name) const override;
    std::string Describe(const std::string& name) const override;

    const std::filesystem::path& Folder() const { return _folder; }

private:
    std::filesystem::path PathOf(const std::string& name) const;

    std::filesystem::path _folder;
};

}  // namespace Settings
