// Paths: desktop folders of the game.
#include "app/Paths.h"

#include <cstdlib>

namespace App {

// Picks each folder by trying candidates in order, from an explicit choice or the executable's
// surroundings down to a fixed fallback. DataFolder neither checks nor creates what it returns,
// and treats an empty variable like an unset one. The asset lookups test only the folder beside
// the executable; overrides and fallbacks come back unchecked.
std::filesystem::path Paths::DataFolder(const std::string& override) {
    if (!override.empty()) {
        return override;
    }
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "orbital-haul";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "orbital-haul";
    }
    return std::filesystem::current_path() / "orbital-haul-data";
}

std::filesystem::path Paths::ConfigFolder(const std::string& override, const char* argv0) {
    if (!override.empty()) {
        return override;
    }
    std::error_code ignored;
    // For /opt/game/orbital-haul this is /opt/game/assets/config. With the error_code,
    // is_directory answers false when it can't look, so the fallback is used instead of an
    // exception.
    const std::filesystem::path beside =
        std::filesystem::absolute(argv0, ignored).parent_path() / "assets" / "config";
    if (std::filesystem::is_directory(beside, ignored)) {
        return beside;
    }
    return std::filesystem::path(OH_SOURCE_ASSETS_DIR) / "config";
}

std::filesystem::path Paths::SoundsFolder(const char* argv0) {
    return AssetFolder(argv0, "sounds", OH_BUILD_SOUNDS_DIR);
}

std::filesystem::path Paths::FontsFolder(const char* argv0) {
    return AssetFolder(argv0, "fonts", OH_BUILD_FONTS_DIR);
}

std::filesystem::path Paths::AssetFolder(const char* argv0, const char* name, const char* built) {
    std::error_code ignored;
    const std::filesystem::path beside =
        std::filesystem::absolute(argv0, ignored).parent_path() / "assets" / name;
    if (std::filesystem::is_directory(beside, ignored)) {
        return beside;
    }
    return built;
}

}  // namespace App
