// One command line of a runner script: its line number, the command's name (one or two
// words, such as "frames" or "dump save") and what follows it.
#pragma once

#include <string>
#include <vector>

namespace Runner {

struct ScriptLine {
    int number = 0;                  // 1-based, as in the file
    std::string command;             // the matched command name
    std::string rest;                // everything after the name, trimmed
    std::vector<std::string> words;  // `rest` split on white space
};

}  // namespace Runner
