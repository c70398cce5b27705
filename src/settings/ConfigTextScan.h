// One pass over a configuration file's text before it is parsed, for what the parsed value
// can no longer tell: a key written twice in one object (the parser keeps the last silently)
// and a number beyond double range (the parser stops on it, naming only a column), each
// with the path of the field it sits in ("PlanetsList[2].Distance").
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace Settings {

class ConfigTextScan final : public nlohmann::json_sax<nlohmann::json> {
public:
    struct Finding {
        std::string path;  // "" for the top-level value
        std::string text;  // the repeated key, or the number as written
    };

    // Scans `text`; a text that is not JSON at all is left to the parser to report.
    explicit ConfigTextScan(const std::string& text);

    const std::optional<Finding>& RepeatedKey() const { return _repeatedKey; }  // the first
    const std::optional<Finding>& NumberOverflow() const { return _numberOverflow; }

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override;
    bool key(string_t& key) override;
    bool end_object() override { return End(); }
    bool start_array(std::size_t) override;
    bool end_array() override { return End(); }
    bool parse_error(std::size_t position, const std::string& lastToken,
                     const nlohmann::detail::exception& error) override;

private:
    // One open object or list, and where in it the reader is.
    struct Level {
        bool isList = false;
        std::size_t index = 0;  // list: the element being read
        std::string key;        // object: the key being read
        std::unordered_set<std::string> keys;
    };

    bool Value();  // a value is complete: a list moves to its next element
    bool End();
    // The path of the value being read at `depth` open levels (all of them by default).
    std::string Path() const { return Path(_levels.size()); }
    std::string Path(std::size_t depth) const;

    std::vector<Level> _levels;
    std::optional<Finding> _repeatedKey;
    std::optional<Finding> _numberOverflow;
};

}  // namespace Settings
