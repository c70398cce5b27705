// The id table and the upgrade row labels.
#include "settings/StaticNames.h"

namespace Settings {

// Supplies two fixed tables, the list of resource ids and the labels of the planet upgrade
// parameters. Each is built on the first call of its function and then shared by reference for the
// rest of the run, so callers may keep the reference.
const std::vector<std::string>& StaticNames::AllIds() {
    // Copies of the constants, listed by hand: a new id constant must be added here too, or code
    // that walks this list will miss it.
    static const std::vector<std::string> ids = {Hard,
                                                 Soft,
                                                 Wood,
                                                 Metals,
                                                 AntediluvianTechnology,
                                                 Minerals,
                                                 Organic,
                                                 RadioactiveElements,
                                                 Coal,
                                                 Ingots,
                                                 Chemicals,
                                                 Computer,
                                                 PreciousStones,
                                                 RadioactiveFuel,
                                                 Armor,
                                                 Medicines,
                                                 Robot,
                                                 Plasmagun,
                                                 Mutant};
    return ids;
}

const Core::OrderedMap<PlanetParameterType, std::string>& StaticNames::PlanetParameters() {
    // The lambda fills the map through calls and runs once, which lets the finished table be
    // const. ShipCapacity is labelled "Cargo", so the labels can't be derived from the enumerator
    // names.
    static const Core::OrderedMap<PlanetParameterType, std::string> names = [] {
        Core::OrderedMap<PlanetParameterType, std::string> map;
        map.TryAdd(PlanetParameterType::MiningRate, "Mining Rate");
        map.TryAdd(PlanetParameterType::ShipSpeed, "Ship Speed");
        map.TryAdd(PlanetParameterType::ShipCapacity, "Cargo");
        return map;
    }();
    return names;
}

}  // namespace Settings
