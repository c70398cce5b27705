// The runner's commands by name, with how many words each takes, and the parser that turns a
// script into checked lines before anything runs: an unknown command or a wrong argument count
// is reported with its line number and nothing of the script is executed.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runner/ScriptLine.h"

namespace Runner {

class CommandTable {
public:
    using Handler = std::function<void(const ScriptLine&)>;
    static constexpr int REST = -1;  // the whole rest of the line is one argument (a path)

    // Adds `name` (one or two words). `minWords`/`maxWords` bound the words after it; with
    // REST as maxWords the rest of the line is taken whole and must hold `minWords` or more.
    void Add(std::string name, int minWords, int maxWords, std::string usage, Handler handler);

    // Parses `text` (commands one per line; '#' starts a comment). On a bad line returns
    // nothing and sets `error` to "line N: ...".
    std::optional<std::vector<ScriptLine>> Parse(std::string_view text, std::string& error) const;

    // Runs one parsed line's handler.
    void Run(const ScriptLine& line) const;

    // One line per command: its name and usage, for --help.
    std::string Usage() const;

private:
    struct Entry {
        std::string name;
        int minWords;
        int maxWords;
        std::string usage;
        Handler handler;
    };
    const Entry* Match(const std::vector<std::string>& words, std::size_t& nameWords) const;

    std::vector<Entry> _entries;
};

}  // namespace Runner
