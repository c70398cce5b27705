// Screen: the dump rows indexed by path, and the reading of shown counts.
#include "runner/Screen.h"

#include <cctype>
#include <cstdlib>

#include "runner/HeadlessRunner.h"

namespace Runner {

namespace {

// The unaffordable price is a strong red; the affordable one is white.
constexpr float RED_AT_LEAST = 0.8f;
constexpr float GREEN_AT_MOST = 0.6f;

}  // namespace

Screen::Screen(DumpJson rows) : _rows(std::move(rows)) {
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        _index.emplace(_rows[i]["path"].get<std::string>(), i);
    }
}

Screen Screen::Interface(const HeadlessRunner& runner, std::string_view path) {
    return Screen(runner.DumpInterface(path));
}

Screen Screen::World(const HeadlessRunner& runner, std::string_view path) {
    return Screen(runner.DumpScene(path));
}

const DumpJson* Screen::Row(const std::string& path) const {
    const auto found = _index.find(path);
    return found == _index.end() ? nullptr : &_rows[found->second];
}

bool Screen::Shown(const std::string& path) const {
    const DumpJson* row = Row(path);
    return row != nullptr && (*row)["active"].get<bool>();
}

std::string Screen::Text(const std::string& path) const {
    const DumpJson* row = Row(path);
    if (row == nullptr || !row->contains("text")) {
        return {};
    }
    return (*row)["text"].get<std::string>();
}

bool Screen::LooksUnaffordable(const std::string& path) const {
    const DumpJson* row = Row(path);
    if (row == nullptr || !row->contains("color")) {
        return false;
    }
    const DumpJson& colour = (*row)["color"];
    return colour[0].get<float>() >= RED_AT_LEAST && colour[1].get<float>() <= GREEN_AT_MOST;
}

std::vector<std::string> Screen::Children(const std::string& parent,
                                          std::string_view prefix) const {
    std::vector<std::string> paths;
    const std::string start = parent + "/" + std::string(prefix) + " ";
    for (const DumpJson& row : _rows) {
        const std::string& path = row["path"].get_ref<const std::string&>();
        if (path.size() > start.size() && path.compare(0, start.size(), start) == 0 &&
            path.find('/', start.size()) == std::string::npos) {
            paths.push_back(path);
        }
    }
    return paths;
}

std::optional<double> Screen::Count(std::string_view text) {
    std::string plain;
    bool inTag = false;
    for (char c : text) {
        if (c == '<') {
            inTag = true;
        } else if (c == '>') {
            inTag = false;
        } else if (!inTag) {
            plain += c;
        }
    }
    std::size_t start = 0;
    while (start < plain.size() && std::isdigit(static_cast<unsigned char>(plain[start])) == 0) {
        ++start;
    }
    if (start == plain.size()) {
        return std::nullopt;
    }
    char* end = nullptr;
    double value = std::strtod(plain.c_str() + start, &end);
    switch (*end) {
        case 'K':
            value *= 1e3;
            break;
        case 'M':
            value *= 1e6;
            break;
        case 'B':
            value *= 1e9;
            break;
        default:
            break;
    }
    return value;
}

}  // namespace Runner
