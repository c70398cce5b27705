// CommandLine: flags of the orbital-haul executable.
#include "app/CommandLine.h"

#include <exception>
#include <stdexcept>

namespace App {

// Turns the argument list into a CommandLine in one pass from left to right, then checks how the
// flags fit together. Each failure fills `error` and returns nullopt, so the caller never gets a
// half-filled line. A repeated flag keeps its last value, and --help doesn't end the pass: an
// unknown option after it still fails. Help gives the text to print for --help.
std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args,
                                              std::string& error) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the argument after the flag and moves `i` onto it, so the loop's own ++i then
        // steps past it: with --days 7, `i` goes from 0 to 1 and the loop ends. The next argument
        // is taken whatever it looks like, so `--script --debug` makes "--debug" the script's
        // name.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string number;
        if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--debug") {
            line.debug = true;
        } else if (arg == "--script") {
            if (!value(line.script)) {
                return std::nullopt;
            }
        } else if (arg == "--bot") {
            if (!value(line.bot)) {
                return std::nullopt;
            }
        } else if (arg == "--chart") {
            if (!value(line.chart)) {
                return std::nullopt;
            }
        } else if (arg == "--full-rate") {
            line.fullRate = true;
        } else if (arg == "--days") {
            if (!value(number)) {
                return std::nullopt;
            }
            try {
                // stoi stops at the first character that can't belong to the number, so `used` is
                // compared with the whole length: "7x" gives 7 with one character used out of two,
                // and is refused.
                std::size_t used = 0;
                line.days = std::stoi(number, &used);
                if (used != number.size() || line.days < 1) {
                    // Thrown only to reach the handler below, which also catches stoi's own
                    // exceptions for text without a number and for values too big for int. That
                    // way they share one message.
                    throw std::invalid_argument(number);
                }
            } catch (const std::exception&) {
                error = "--days takes a whole number of at least 1, not \"" + number + "\"";
                return std::nullopt;
            }
        } else if (arg == "--data-dir") {
            if (!value(line.dataDir)) {
                return std::nullopt;
            }
        } else if (arg == "--assets") {
            if (!value(line.assets)) {
                return std::nullopt;
            }
        } else if (arg == "--seed") {
            if (!value(number)) {
                return std::nullopt;
            }
            try {
                // The same whole-text check as for --days, but without a lower limit: 0 is
                // accepted, and is also the seed when the flag is absent.
                std::size_t used = 0;
                line.seed = std::stoull(number, &used);
                if (used != number.size()) {
                    throw std::invalid_argument(number);
                }
            } catch (const std::exception&) {
                error = "--seed takes a whole number, not \"" + number + "\"";
                return std::nullopt;
            }
        } else {
            error = "unknown option \"" + arg + "\" (see --help)";
            return std::nullopt;
        }
    }
    // Checked after the loop because the flags may come in either order: --script before
    // --headless is fine.
    if ((!line.script.empty() || !line.bot.empty()) && !line.headless) {
        error = "--script and --bot run only with --headless";
        return std::nullopt;
    }
    // The two being equally empty means that both or neither were given, so one comparison refuses
    // both cases. An empty value, as in --script "", counts as not given.
    if (line.headless && line.script.empty() == line.bot.empty()) {
        error = "--headless needs one of --script FILE and --bot STRATEGY";
        return std::nullopt;
    }
    return line;
}

// The text ends on the heading of the script commands, so the caller has to print the runner's
// command list straight after it. The strategy names and the 14 days are written out here and must
// be kept in step with the bot and with CommandLine::days.
std::string CommandLine::Help() {
    return "usage: orbital-haul [--data-dir DIR] [--assets DIR] [--seed N] [--debug]\n"
           "       orbital-haul --headless --script FILE [--data-dir DIR] [--assets DIR]\n"
           "                    [--seed N] [--debug]\n"
           "       orbital-haul --headless --bot greedy|saver|careless [--days N]\n"
           "                    [--chart PREFIX] [--full-rate] [--data-dir DIR] [--assets DIR]\n"
           "                    [--seed N]\n"
           "\n"
           "Without --headless the game opens its window.\n"
           "\n"
           "  --data-dir DIR  where the save (global.save), the preferences and the analytics\n"
           "                  file live (default: $XDG_DATA_HOME/orbital-haul or\n"
           "                  ~/.local/share/orbital-haul)\n"
           "  --assets DIR    a folder holding the eight configuration files in place of the\n"
           "                  game's own\n"
           "  --seed N        the random seed (default: a fixed one)\n"
           "  --debug         debug log lines and the on-screen debug displays\n"
           "  --headless      run the real game without a window, driven by a script: frames\n"
           "                  of 1/60 s and a manual wall clock that moves with them; output\n"
           "                  is one JSON object per line\n"
           "  --bot STRATEGY  with --headless: a player bot plays N days (--days, 14 by\n"
           "                  default) in short sessions through the interface and prints\n"
           "                  what it measured as JSON lines; --chart PREFIX draws them\n"
           "                  in PREFIX-wallet.svg, PREFIX-progress.svg and PREFIX-gaps.svg;\n"
           "                  its waits between touches run in frames of 0.1 s, near an\n"
           "                  idle device's rate (--full-rate: 1/60 s)\n"
           "\n"
           "Script commands, one per line ('#' starts a comment):\n";
}

}  // namespace App
