// Where the configuration assets come from: the text of an asset by its name.
#pragma once

#include <optional>
#include <string>

namespace Settings {

class IAssetSource {
public:
    virtual ~IAssetSource() = default;

    // The text of asset `name` ("PlanetsConfig"), or nothing when there is no such asset.
    virtual std::optional<std::string> ReadText(const std::string& name) const = 0;
    // Where asset `name` is looked for, for messages ("assets/config/PlanetsConfig.json").
    virtual std::string Describe(const std::string& name) const = 0;
};

}  // namespace Settings
