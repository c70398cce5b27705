// The pre-parse scan of a configuration text.
#include "settings/ConfigTextScan.h"

#include <fmt/format.h>

namespace Settings {

namespace {

// The library's code for a number that overflows a double.
constexpr int NUMBER_OVERFLOW_ERROR = 406;

}  // namespace

// Lets the library's SAX parser walk the text and call back into this object, which notes repeated
// keys and an overflowing number with their paths. A stack of levels mirrors the open objects and
// lists, and Value advances the index of the enclosing list as each element ends.
ConfigTextScan::ConfigTextScan(const std::string& text) {
    nlohmann::json::sax_parse(text, this);
}

bool ConfigTextScan::start_object(std::size_t) {
    _levels.emplace_back();
    return true;
}

bool ConfigTextScan::key(string_t& key) {
    Level& level = _levels.back();
    level.key = key;
    if (!level.keys.insert(key).second && !_repeatedKey) {
        // Leaves out the innermost level, so the path names the object holding the key: a second
        // "Id" gives path "PlanetsList[2]" and text "Id".
        _repeatedKey = Finding{Path(_levels.size() - 1), key};
    }
    return true;
}

bool ConfigTextScan::start_array(std::size_t) {
    _levels.emplace_back();
    _levels.back().isList = true;
    return true;
}

bool ConfigTextScan::parse_error(std::size_t, const std::string& lastToken,
                                 const nlohmann::detail::exception& error) {
    if (error.id == NUMBER_OVERFLOW_ERROR) {
        _numberOverflow = Finding{Path(), lastToken};
    }
    return false;
}

bool ConfigTextScan::Value() {
    if (!_levels.empty() && _levels.back().isList) {
        ++_levels.back().index;
    }
    return true;
}

bool ConfigTextScan::End() {
    // Popped first, because the closed object or list is itself one element of its parent, whose
    // index Value then advances.
    _levels.pop_back();
    return Value();
}

std::string ConfigTextScan::Path(std::size_t depth) const {
    std::string path;
    for (std::size_t i = 0; i < depth; ++i) {
        const Level& level = _levels[i];
        if (level.isList) {
            path += fmt::format("[{}]", level.index);
        } else {
            path += path.empty() ? level.key : "." + level.key;
        }
    }
    return path;
}

}  // namespace Settings
