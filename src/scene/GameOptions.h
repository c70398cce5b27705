// How one game instance is started: where its configuration and data live, its random seed,
// and whether the debug displays and log lines are on.
#pragma once

#include <cstdint>
#include <filesystem>

namespace Scene {

struct GameOptions {
    std::filesystem::path configDir;  // the eight configuration files
    std::filesystem::path dataDir;    // the persistent data folder (save, preferences, analytics)
    std::filesystem::path soundsDir;  // the sound files; empty: the game plays silently
    std::filesystem::path fontsDir;   // the typeface (the runner's text); empty: no text drawn
    std::uint64_t seed = 0;           // 0: the engine's default seed
    bool debug = false;
};

}  // namespace Scene
