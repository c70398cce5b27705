// One crafting recipe: its inputs, its product, its duration and its unlock price.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/ResourceDemand.h"

namespace Settings {

struct RecipeSettings {
    int32_t Id = 0;                // recipe id within its bench kind; recipe k serves slot k
    std::string ResultResourceId;  // one unit of it per craft
    int32_t Weight = 0;            // unlock order within the kind, smallest first
    int32_t Time = 5;              // seconds of one craft before the ability multipliers
    std::vector<Data::ResourceDemand> Demands;  // inputs of one craft, at most three
    int32_t RecipePrice = 5;                    // "Soft" price of unlocking the recipe
};

}  // namespace Settings
