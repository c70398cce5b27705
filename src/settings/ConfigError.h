// The failure of loading the configuration: one message naming the asset, the field (with
// its index in a list) and what is wrong. The start stops on it; nothing runs on half a
// configuration.
#pragma once

#include <stdexcept>
#include <string>

namespace Settings {

class ConfigError : public std::runtime_error {
public:
    // what() reads "<asset>: <field>: <problem>", or "<asset>: <problem>" without a field.
    ConfigError(std::string asset, std::string field, std::string problem);

    const std::string& Asset() const { return _asset; }      // "PlanetsConfig"
    const std::string& Field() const { return _field; }      // "PlanetsList[2].Distance"
    const std::string& Problem() const { return _problem; }  // "must be above 0, found 0"

private:
    std::string _asset;
    std::string _field;
    std::string _problem;
};

}  // namespace Settings
