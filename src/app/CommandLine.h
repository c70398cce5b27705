// The executable's command line: what to run (a window, or the headless runner with a
// script) and with which folders, seed and debug switch.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace App {

struct CommandLine {
    bool help = false;
    bool headless = false;
    std::string script;     // with --headless: the script file
    std::string bot;        // with --headless: the player bot's strategy, in place of a script
    int days = 14;          // the bot's days of play
    std::string chart;      // the bot's picture (SVG), when given
    bool fullRate = false;  // the bot's waits in the runner's own frames, not an idle device's
    std::string dataDir;    // empty: the platform's folder
    std::string assets;     // empty: the installed configuration
    std::uint64_t seed = 0;
    bool debug = false;

    // Parses `args` (without the program name); nothing and a reason on a bad line.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args,
                                            std::string& error);
    static std::string Help();
};

}  // namespace App
