// A resource id with a whole count: every price, every recipe input and every entry of the
// wallet's per-type lists.
#pragma once

#include <cstdint>
#include <string>

namespace Data {

struct ResourceDemand {
    std::string Id;     // a resource id of the catalogue
    int32_t Value = 0;  // a whole count

    bool operator==(const ResourceDemand& other) const = default;
};

}  // namespace Data
