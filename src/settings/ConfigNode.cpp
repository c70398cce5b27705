// Typed, located reading of configuration values.
#include "settings/ConfigNode.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>
#include <limits>
#include <utility>

#include "settings/ConfigError.h"

namespace Settings {

// Reads parsed JSON values as checked types and turns a mismatch into a ConfigError that names the
// place. A node only points at the asset name and the JSON value, so both must outlive it; the
// path is its own. Field, OptionalField and Items step down to child nodes with longer paths, and
// the typed readers take the value at the end of such a chain.
ConfigNode::ConfigNode(const std::string& asset, const nlohmann::json& value, std::string path)
    : _asset(&asset), _value(&value), _path(std::move(path)) {}

void ConfigNode::Fail(const std::string& problem) const {
    throw ConfigError(*_asset, _path, problem);
}

void ConfigNode::FailType(std::string_view expected) const {
    Fail(fmt::format("expected {}, found {}", expected, _value->type_name()));
}

std::string ConfigNode::ChildPath(std::string_view key) const {
    // At the top level, key "Id" gives just "Id"; under "PlanetsList[2]" it gives
    // "PlanetsList[2].Id".
    return _path.empty() ? std::string(key) : fmt::format("{}.{}", _path, key);
}

ConfigNode ConfigNode::Field(std::string_view key) const {
    if (std::optional<ConfigNode> field = OptionalField(key)) {
        return *field;
    }
    // Thrown directly because Fail would report this object's path, not that of the field it
    // lacks.
    throw ConfigError(*_asset, ChildPath(key), "missing required field");
}

std::optional<ConfigNode> ConfigNode::OptionalField(std::string_view key) const {
    if (!_value->is_object()) {
        FailType("an object");
    }
    const auto found = _value->find(key);
    if (found == _value->end()) {
        // Only an absent key gives nothing. A field written as null still yields a node, and the
        // typed readers reject it.
        return std::nullopt;
    }
    return ConfigNode(*_asset, *found, ChildPath(key));
}

void ConfigNode::ExpectObject(std::initializer_list<std::string_view> known) const {
    if (!_value->is_object()) {
        FailType("an object");
    }
    for (const auto& item : _value->items()) {
        bool isKnown = false;
        for (std::string_view key : known) {
            isKnown = isKnown || key == item.key();
        }
        if (!isKnown) {
            throw ConfigError(*_asset, ChildPath(item.key()), "unknown field");
        }
    }
}

std::vector<ConfigNode> ConfigNode::Items() const {
    if (!_value->is_array()) {
        FailType("a list");
    }
    std::vector<ConfigNode> items;
    items.reserve(_value->size());
    for (std::size_t i = 0; i < _value->size(); ++i) {
        items.emplace_back(*_asset, (*_value)[i], fmt::format("{}[{}]", _path, i));
    }
    return items;
}

int32_t ConfigNode::Int() const {
    constexpr int64_t low = std::numeric_limits<int32_t>::min();
    constexpr int64_t high = std::numeric_limits<int32_t>::max();
    // Tested first because is_number_integer is also true for unsigned values, and a value of 2^63
    // or more read as int64_t would turn negative. 2147483647 passes here, 2147483648 fails.
    if (_value->is_number_unsigned()) {
        const auto value = _value->get<uint64_t>();
        if (value > static_cast<uint64_t>(high)) {
            Fail(fmt::format("{} is beyond the 32-bit range", value));
        }
        return static_cast<int32_t>(value);
    }
    // Negative numbers from a parsed file arrive here. One written as 5.0 is stored as floating
    // point, so it falls through to the type failure.
    if (_value->is_number_integer()) {
        const auto value = _value->get<int64_t>();
        if (value < low || value > high) {
            Fail(fmt::format("{} is beyond the 32-bit range", value));
        }
        return static_cast<int32_t>(value);
    }
    FailType("a whole number");
}

float ConfigNode::Float() const {
    if (!_value->is_number()) {
        FailType("a number");
    }
    const auto value = _value->get<double>();
    // Checked while still a double, since narrowing an out-of-range value is undefined: 1e39 is
    // finite as a double but above the float maximum of about 3.4e38.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        Fail(fmt::format("{} is beyond the single-precision range", value));
    }
    return static_cast<float>(value);
}

bool ConfigNode::Bool() const {
    if (!_value->is_boolean()) {
        FailType("true or false");
    }
    return _value->get<bool>();
}

std::string ConfigNode::String() const {
    if (!_value->is_string()) {
        FailType("a text");
    }
    return _value->get<std::string>();
}

int32_t ConfigNode::EnumIndex(std::string_view typeName,
                              const std::vector<std::string_view>& names) const {
    if (!_value->is_string()) {
        FailType(fmt::format("a {} name", typeName));
    }
    const auto& name = _value->get_ref<const std::string&>();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<int32_t>(i);
        }
    }
    Fail(fmt::format("unknown {} \"{}\" (expected one of {})", typeName, name,
                     fmt::join(names, ", ")));
}

int32_t ConfigNode::IntField(std::string_view key, int32_t fallback) const {
    const std::optional<ConfigNode> field = OptionalField(key);
    // The fallback covers only a missing field; one that is present with the wrong type still
    // throws.
    return field ? field->Int() : fallback;
}

bool ConfigNode::BoolField(std::string_view key, bool fallback) const {
    const std::optional<ConfigNode> field = OptionalField(key);
    return field ? field->Bool() : fallback;
}

std::string ConfigNode::StringField(std::string_view key, const std::string& fallback) const {
    const std::optional<ConfigNode> field = OptionalField(key);
    return field ? field->String() : fallback;
}

}  // namespace Settings
