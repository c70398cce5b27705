// The resource ids that the game's code names itself, and the labels of the three planet
// upgrade parameters. Ids are exact, case-sensitive strings; four of them hold one space.
#pragma once

#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "settings/PlanetParameterType.h"

namespace Settings {

class StaticNames {
public:
    static inline const std::string Hard = "Hard";
    static inline const std::string Soft = "Soft";
    static inline const std::string Wood = "Wood";
    static inline const std::string Metals = "Metals";
    static inline const std::string AntediluvianTechnology = "Antediluvian Technology";
    static inline const std::string Minerals = "Minerals";
    static inline const std::string Organic = "Organic";
    static inline const std::string RadioactiveElements = "Radioactive Elements";
    static inline const std::string Coal = "Coal";
    static inline const std::string Ingots = "Ingots";
    static inline const std::string Chemicals = "Chemicals";
    static inline const std::string Computer = "Computer";
    static inline const std::string PreciousStones = "Precious Stones";
    static inline const std::string RadioactiveFuel = "Radioactive Fuel";
    static inline const std::string Armor = "Armor";
    static inline const std::string Medicines = "Medicines";
    static inline const std::string Robot = "Robot";
    static inline const std::string Plasmagun = "Plasmagun";
    static inline const std::string Mutant = "Mutant";

    // Every id above, in declaration order (the catalogue must hold each one).
    static const std::vector<std::string>& AllIds();

    // Display names of the upgrade rows: "Mining Rate", "Ship Speed", "Cargo".
    static const Core::OrderedMap<PlanetParameterType, std::string>& PlanetParameters();
};

}  // namespace Settings
