// One node of the ability tree: its research price and the abilities it opens.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/ResourceDemand.h"

namespace Settings {

struct Ability {
    int32_t Id = 0;          // the ids with fixed effects are named in AbilityIds.h
    bool Available = false;  // researchable from the start of a game
    std::string Name;        // shown in the ability window and in task texts
    std::string Description;
    std::string Sprite;                       // name of the icon art ("ability_<name>")
    std::vector<Data::ResourceDemand> Price;  // what the research costs
    std::vector<int32_t> ToAbilities;         // ids researchable once this one is researched
};

}  // namespace Settings
