// Where the game finds its configuration and keeps its data on a desktop.
#pragma once

#include <filesystem>
#include <string>

namespace App {

class Paths {
public:
    // $XDG_DATA_HOME/orbital-haul, else ~/.local/share/orbital-haul; `override` when given.
    static std::filesystem::path DataFolder(const std::string& override);
    // `override` when given; else assets/config beside the executable, else the source tree's.
    static std::filesystem::path ConfigFolder(const std::string& override, const char* argv0);
    // assets/sounds beside the executable, else the build's own (where the build writes them).
    static std::filesystem::path SoundsFolder(const char* argv0);
    // assets/fonts beside the executable, else the build's own (where the build places them).
    static std::filesystem::path FontsFolder(const char* argv0);

private:
    // assets/<name> beside the executable when it is there, else `built`.
    static std::filesystem::path AssetFolder(const char* argv0, const char* name,
                                             const char* built);
};

}  // namespace App
