// The orbital-haul executable: parses the command line, then opens the game's window or runs
// a script on the headless runner.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Paths.h"
#include "core/StderrLogSink.h"
#include "core/SystemClock.h"
#include "engine/DataFolderLock.h"
#include "engine/sdl/SdlLoop.h"
#include "engine/sdl/SdlMixerBackend.h"
#include "engine/sdl/SdlTextRasterizer.h"
#include "engine/sdl/SdlWindow.h"
#include "persistence/PosixFileStore.h"
#include "runner/BotRecord.h"
#include "runner/HeadlessRunner.h"
#include "runner/PlayerBot.h"
#include "scene/Game.h"
#include "services/FileSaveStorage.h"
#include "settings/ConfigError.h"

namespace {

// Runs the game in one of three ways behind a shared start: main parses the line, settles the
// folders, takes the lock on the data folder and then hands over to the script run, the bot run or
// the window. Exit code 2 stands for unusable input, such as a bad command line, an unreadable
// script or an unknown strategy, and 1 for a start that failed. A script's own code is passed on.
int RunHeadless(const App::CommandLine& line, const Scene::GameOptions& options) {
    std::ifstream file(line.script, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "orbital-haul: cannot read the script %s\n", line.script.c_str());
        return 2;
    }
    std::stringstream text;
    // Copies the whole file at once. An empty file sets the stream's failbit, but text.str() is
    // then simply empty, so an empty script still reaches the runner.
    text << file.rdbuf();
    Runner::HeadlessRunner runner(options, std::cout);
    std::string error;
    const int code = runner.RunScript(text.str(), error);
    if (code != 0) {
        std::fprintf(stderr, "orbital-haul: %s: %s\n", line.script.c_str(), error.c_str());
    }
    return code;
}

// A stream that drops what it is given: the runner's own log lines during a bot game.
class NullBuffer : public std::streambuf {
protected:
    // The buffer has no room of its own, so each character written arrives here. Returning it
    // reports success; the base class would return end-of-file, which marks the stream as bad.
    int overflow(int c) override { return c; }
};

int RunBot(const App::CommandLine& line, const Scene::GameOptions& options) {
    const auto strategy = Runner::PlayerBot::StrategyNamed(line.bot);
    if (!strategy) {
        std::fprintf(stderr, "orbital-haul: no bot strategy \"%s\" (greedy, saver, careless)\n",
                     line.bot.c_str());
        return 2;
    }
    // Taken before the runner is built, so the wall time in the summary covers the set-up as well
    // as the play. A steady clock isn't moved by changes to the system time.
    const auto started = std::chrono::steady_clock::now();
    NullBuffer nothing;
    std::ostream logs(&nothing);
    Runner::HeadlessRunner runner(options, logs);
    Runner::BotRecord record(std::cout);
    Runner::PlayerBot bot(runner, *strategy, record);
    // Has to come before PlayDays, which plays all the days in one call.
    if (line.fullRate) {
        bot.SetWaitFrameSeconds(runner.StepSeconds());
    }
    bot.PlayDays(line.days);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
    record.Write("summary", record.Summary(wall.count()));
    if (!line.chart.empty()) {
        const std::string title = std::string(Runner::PlayerBot::NameOf(*strategy)) + ", " +
                                  std::to_string(line.days) + " days";
        // Each temporary stream is flushed and closed at the end of its statement. The prefix may
        // hold a path, so out/run gives out/run-wallet.svg, but its folder must exist already:
        // ofstream creates none.
        std::ofstream(line.chart + "-wallet.svg") << record.WalletPicture(title + ": wallet");
        std::ofstream(line.chart + "-progress.svg") << record.ProgressPicture(title + ": progress");
        // A gap lies between two purchases, so one purchase alone gives nothing to draw.
        if (record.Purchases() > 1) {
            std::ofstream(line.chart + "-gaps.svg")
                << record.GapsPicture(title + ": from one purchase to the next");
        }
    }
    return 0;
}

int RunWindow(const Scene::GameOptions& options) {
    Engine::SdlWindow::Options windowOptions;
    windowOptions.title = "Orbital Haul";
    Engine::SdlWindow window(windowOptions);
    if (!window.Ready()) {
        std::fprintf(stderr, "orbital-haul: no window: %s\n", window.Error().c_str());
        return 1;
    }
    Core::SystemClock clock;
    Core::StderrLogSink logSink;
    Engine::SdlMixerBackend audio(
        [](const std::string& line) { std::fprintf(stderr, "[info] %s\n", line.c_str()); });
    Engine::SdlTextRasterizer text(options.fontsDir);
    Core::Log storageLog(logSink, options.debug ? Core::LogLevel::Debug : Core::LogLevel::Info);
    Persistence::PosixFileStore files;
    Services::FileSaveStorage saves(files, options.dataDir.string(), clock, storageLog);
    // Locals are destroyed in reverse order: the loop and the game go first, then the storage,
    // text and audio, and the window with its renderer last. Anything new that the game borrows
    // must be declared above it too.
    Scene::GamePlatform platform{clock, logSink, audio, saves};
    platform.renderer = window.Renderer();
    // A rasterizer that isn't ready is passed as null, and the run goes on.
    platform.text = text.Ready() ? &text : nullptr;
    platform.screenWidth = window.Renderer()->OutputWidth();
    platform.screenHeight = window.Renderer()->OutputHeight();
    Scene::Game game(options, platform);
    Engine::SdlLoop loop(window, game);
    loop.Run();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Leaves out the program name, as Parse expects. The folder lookups get argv[0] separately, to
    // search beside the executable.
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto line = App::CommandLine::Parse(args, error);
    if (!line) {
        std::fprintf(stderr, "orbital-haul: %s\n", error.c_str());
        return 2;
    }
    // Answered before any folder is created or locked, so asking for help leaves the disk alone.
    if (line->help) {
        std::fputs(App::CommandLine::Help().c_str(), stdout);
        std::fputs(Runner::HeadlessRunner::Usage().c_str(), stdout);
        return 0;
    }

    Scene::GameOptions options;
    options.configDir = App::Paths::ConfigFolder(line->assets, argv[0]);
    options.dataDir = App::Paths::DataFolder(line->dataDir);
    options.soundsDir = App::Paths::SoundsFolder(argv[0]);
    options.fontsDir = App::Paths::FontsFolder(argv[0]);
    options.seed = line->seed;
    options.debug = line->debug;
    std::error_code folderError;
    // A folder that already exists is not an error here. The error_code turns a real failure into
    // a message instead of an exception.
    std::filesystem::create_directories(options.dataDir, folderError);
    if (folderError) {
        std::fprintf(stderr, "orbital-haul: cannot use the data folder %s: %s\n",
                     options.dataDir.c_str(), folderError.message().c_str());
        return 1;
    }
    // Held until the process ends: a second copy on this folder would overwrite our save.
    const Engine::DataFolderLock lock(options.dataDir);
    // Taken and Failed are treated differently: a folder held by another copy ends the run, while
    // a lock that couldn't be made only costs the protection and gets a warning.
    if (lock.GetState() == Engine::DataFolderLock::State::Taken) {
        std::fprintf(stderr, "orbital-haul: %s; close it first\n", lock.Error().c_str());
        return 1;
    }
    if (lock.GetState() == Engine::DataFolderLock::State::Failed) {
        std::fprintf(stderr, "orbital-haul: warning: %s; a second copy would not be kept out\n",
                     lock.Error().c_str());
    }
    // The runs build their games inside this block, so a broken configuration gives the same
    // message in each mode. Other exceptions are not caught here.
    try {
        if (line->headless) {
            return line->bot.empty() ? RunHeadless(*line, options) : RunBot(*line, options);
        }
        return RunWindow(options);
    } catch (const Settings::ConfigError& broken) {
        std::fprintf(stderr, "orbital-haul: the configuration is broken: %s\n", broken.what());
        return 1;
    }
}
