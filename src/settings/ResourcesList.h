// The asset "ResourcesList": the authored resource catalogue, in list order.
#pragma once

#include <vector>

#include "settings/Resource.h"

namespace Settings {

struct ResourcesList {
    std::vector<Resource> Resources;
};

}  // namespace Settings
