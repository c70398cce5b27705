// web_world_save FOLDER: writes FOLDER/global.save holding the world with every planet open,
// for the browser's frame figures (bench/web/measure.mjs loads it into the page's storage).
#include <cstdio>
#include <filesystem>

#include "OpenWorld.h"
#include "core/Log.h"
#include "core/StderrLogSink.h"
#include "core/SystemClock.h"
#include "engine/headless/RecordingAudioBackend.h"
#include "persistence/PosixFileStore.h"
#include "services/FileSaveStorage.h"

// Builds a whole game with a recording audio backend and no renderer, opens the planets through
// the bench helper, runs one frame and saves. The folder is both the storage's place and the
// game's data folder. Exits with 2 on wrong usage and 1 when the save fails.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: web_world_save FOLDER\n", stderr);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    Core::SystemClock clock;
    Core::StderrLogSink sink;
    Core::Log log(sink, Core::LogLevel::Warning);
    Engine::RecordingAudioBackend audio;
    Persistence::PosixFileStore files;
    Services::FileSaveStorage storage(files, folder.string(), clock, log);
    Scene::GameOptions options;
    options.configDir = std::filesystem::path(OH_SOURCE_DIR) / "assets" / "config";
    options.dataDir = folder;
    Scene::Game game(options, Scene::GamePlatform{clock, sink, audio, storage});
    Bench::OpenEveryPlanet(game);
    // One step of 1/60 s passes between opening the planets and saving, so the saved state has
    // been through a frame.
    game.Frame(1.0f / 60.0f);
    return game.Services().Saves().SaveRecord() ? 0 : 1;
}
