// Indexes of the planet configurations.
#include "settings/Planets.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace Settings {

// Owns the planet records and, in Init, fills a by-id map and a first-launch list with pointers
// into them. Lookups by id find nothing until Init has run. The records must not be added to or
// reallocated afterwards, since both indexes hold addresses of vector elements.
Planets::Planets(std::vector<PlanetSettings> planetsList) : _planetsList(std::move(planetsList)) {}

void Planets::Init(const Core::OrderedMap<std::string, Resource>& gameResources) {
    _planetsDict.clear();
    _availableOnStart.clear();
    for (PlanetSettings& planet : _planetsList) {
        _planetsDict.Set(planet.Id, &planet);
        if (planet.AvailableOnStart) {
            _availableOnStart.push_back(&planet);
        }
        // Sorts inside the record without moving it, so the pointers stored just above stay valid.
        planet.Init(gameResources);
    }
}

const PlanetSettings* Planets::FindPlanet(int32_t id) const {
    const PlanetSettings* const* found = _planetsDict.TryGet(id);
    return found ? *found : nullptr;
}

const PlanetSettings& Planets::GetPlanet(int32_t id) const {
    if (const PlanetSettings* planet = FindPlanet(id)) {
        return *planet;
    }
    throw std::out_of_range(fmt::format("no planet with id {} is configured", id));
}

}  // namespace Settings
