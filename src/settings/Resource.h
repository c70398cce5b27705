// One entry of the resource catalogue: a resource (the two currencies included) with its
// icon, type, ordering weight and sell price.
#pragma once

#include <cstdint>
#include <string>

#include "settings/ResourceType.h"

namespace Settings {

struct Resource {
    std::string Id;      // the resource id, which is also its display name
    std::string Sprite;  // name of the icon art ("res_<id in snake case>")
    int32_t Weight = 0;  // a planet's ship loads heavier resources first
    Settings::ResourceType ResourceType = Settings::ResourceType::None;
    int32_t Price = 5;  // sell price of one unit, in "Soft"
};

}  // namespace Settings
