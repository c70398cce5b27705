// CommandTable: command registry and the script parser.
#include "runner/CommandTable.h"

#include <fmt/format.h>

#include <sstream>

namespace Runner {

namespace {

// Turns script text into checked ScriptLines and dispatches them to registered handlers. For each
// line, Parse strips the comment, trims, splits into words, finds the entry through Match and
// checks the argument count; the first bad line drops the whole result. A ScriptLine carries the
// entry's name rather than a pointer, and Run looks that name up again. Both searches go in the
// order of Add, so the first of two equal names wins.
std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream stream{std::string(text)};
    std::string word;
    while (stream >> word) {
        words.push_back(word);
    }
    return words;
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Drops a '#' comment unless the '#' is glued to a word (a path may contain one).
std::string_view StripComment(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
            return line.substr(0, i);
        }
    }
    return line;
}

// The text after the first `count` words of `line`.
std::string_view AfterWords(std::string_view line, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t w = 0; w < count; ++w) {
        // Each turn skips the blanks before a word, then moves to the blank after it. For "dump
        // save  a b" and a count of 2, pos goes 0, 4, 5, 9, and trimming leaves "a b". When the
        // line ends with the last counted word there is no blank to find and the result is empty.
        pos = line.find_first_not_of(" \t", pos);
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string_view::npos) {
            return {};
        }
    }
    return Trim(line.substr(pos));
}

}  // namespace

void CommandTable::Add(std::string name, int minWords, int maxWords, std::string usage,
                       Handler handler) {
    _entries.push_back({std::move(name), minWords, maxWords, std::move(usage), std::move(handler)});
}

const CommandTable::Entry* CommandTable::Match(const std::vector<std::string>& words,
                                               std::size_t& nameWords) const {
    // Two-word names ("dump save") win over one-word ones.
    if (words.size() >= 2) {
        const std::string two = words[0] + " " + words[1];
        for (const Entry& entry : _entries) {
            if (entry.name == two) {
                nameWords = 2;
                return &entry;
            }
        }
    }
    for (const Entry& entry : _entries) {
        if (entry.name == words[0]) {
            nameWords = 1;
            return &entry;
        }
    }
    return nullptr;
}

std::optional<std::vector<ScriptLine>> CommandTable::Parse(std::string_view text,
                                                           std::string& error) const {
    std::vector<ScriptLine> lines;
    int number = 0;
    std::size_t start = 0;
    // The bound includes text.size(), so the text after the last newline is handled even when
    // empty. The last line sets start to size + 1, which ends the loop. Empty text gives an empty
    // list, not an error.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        ++number;
        const std::string_view raw = Trim(StripComment(text.substr(start, end - start)));
        start = end + 1;
        // Skipped lines have already been counted, so error messages keep the script's own
        // numbering. Match reads words[0] unchecked and relies on this skip for blank lines.
        if (raw.empty()) {
            continue;
        }
        const std::vector<std::string> words = SplitWords(raw);
        std::size_t nameWords = 0;
        const Entry* entry = Match(words, nameWords);
        if (entry == nullptr) {
            error = fmt::format("line {}: unknown command \"{}\"", number, raw);
            return std::nullopt;
        }
        ScriptLine line;
        line.number = number;
        line.command = entry->name;
        // The rest keeps the spacing between words, which the split words lose; a path with two
        // spaces in a row survives only here.
        line.rest = std::string(AfterWords(raw, nameWords));
        line.words.assign(words.begin() + static_cast<std::ptrdiff_t>(nameWords), words.end());
        const auto count = static_cast<int>(line.words.size());
        const bool tooFew = count < entry->minWords;
        // REST is -1, so without this test every count would exceed it.
        const bool tooMany = entry->maxWords != REST && count > entry->maxWords;
        if (tooFew || tooMany) {
            error = fmt::format("line {}: \"{}\" expects: {} {}", number, raw, entry->name,
                                entry->usage);
            return std::nullopt;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

void CommandTable::Run(const ScriptLine& line) const {
    for (const Entry& entry : _entries) {
        if (entry.name == line.command) {
            entry.handler(line);
            return;
        }
    }
}

std::string CommandTable::Usage() const {
    std::string text;
    for (const Entry& entry : _entries) {
        text += entry.usage.empty() ? fmt::format("  {}\n", entry.name)
                                    : fmt::format("  {:<14} {}\n", entry.name, entry.usage);
    }
    return text;
}

}  // namespace Runner
