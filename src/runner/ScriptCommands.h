// The script grammar: each command's name, words and usage, the parsing of its numbers and
// points, and the output line it prints, over the runner's operations.
#pragma once

namespace Runner {

class CommandTable;
class HeadlessRunner;

class ScriptCommands {
public:
    // Adds every script command to `table`, each calling `runner`.
    static void AddTo(CommandTable& table, HeadlessRunner& runner);
};

}  // namespace Runner
