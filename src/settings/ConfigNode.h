// One value of a parsed configuration file with its place in the file ("PlanetsList[2].Id"),
// so that every complaint names the asset and the field. Reading the wrong type, a missing
// required field or an unknown enumeration name throws ConfigError.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Settings {

class ConfigNode {
public:
    // `asset` must outlive the node and every node taken from it.
    ConfigNode(const std::string& asset, const nlohmann::json& value, std::string path = "");

    const std::string& Asset() const { return *_asset; }
    const std::string& Path() const { return _path; }
    [[noreturn]] void Fail(const std::string& problem) const;  // throws ConfigError here

    // An object field: required (missing fails), or absent as nothing.
    ConfigNode Field(std::string_view key) const;
    std::optional<ConfigNode> OptionalField(std::string_view key) const;
    // Fails unless this is an object whose keys are all in `known` (catches misspelt keys,
    // which would otherwise fall back to defaults silently).
    void ExpectObject(std::initializer_list<std::string_view> known) const;
    // The elements of an array, each with its index in its path.
    std::vector<ConfigNode> Items() const;

    int32_t Int() const;  // a whole number in the 32-bit range
    float Float() const;  // any finite number in single-precision range
    bool Bool() const;
    std::string String() const;
    // The value of an enumeration written by name; `names` in value order.
    int32_t EnumIndex(std::string_view typeName, const std::vector<std::string_view>& names) const;

    // Shorthands for fields.
    int32_t IntField(std::string_view key) const { return Field(key).Int(); }
    int32_t IntField(std::string_view key, int32_t fallback) const;
    float FloatField(std::string_view key) const { return Field(key).Float(); }
    bool BoolField(std::string_view key, bool fallback) const;
    std::string StringField(std::string_view key) const { return Field(key).String(); }
    std::string StringField(std::string_view key, const std::string& fallback) const;

private:
    [[noreturn]] void FailType(std::string_view expected) const;
    std::string ChildPath(std::string_view key) const;

    const std::string* _asset;
    const nlohmann::json* _value;
    std::string _path;
};

}  // namespace Settings
