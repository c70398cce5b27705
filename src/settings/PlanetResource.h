// One resource a planet mines, with its share of the planet's output.
#pragma once

#include <cstdint>
#include <string>

namespace Settings {

struct PlanetResource {
    std::string Id;      // a resource id of the catalogue
    int32_t Weight = 0;  // share: Weight / sum of the planet's weights

    bool operator==(const PlanetResource& other) const = default;
};

}  // namespace Settings
