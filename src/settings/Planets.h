// The asset "PlanetsConfig": every planet's configuration, indexed by id, and the planets
// placed at the first launch.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "settings/PlanetSettings.h"
#include "settings/Resource.h"

namespace Settings {

class Planets {
public:
    Planets() = default;
    explicit Planets(std::vector<PlanetSettings> planetsList);
    // The indexes point into the list: moving keeps them valid, copying would not.
    Planets(const Planets&) = delete;
    Planets& operator=(const Planets&) = delete;
    Planets(Planets&&) = default;
    Planets& operator=(Planets&&) = default;

    // Builds PlanetsDict (a later duplicate id replaces an earlier one), the available-on-start
    // list (list order) and each planet's derived orderings.
    void Init(const Core::OrderedMap<std::string, Resource>& gameResources);

    const std::vector<PlanetSettings>& PlanetsList() const { return _planetsList; }
    const Core::OrderedMap<int32_t, const PlanetSettings*>& PlanetsDict() const {
        return _planetsDict;
    }
    const std::vector<const PlanetSettings*>& GetAvailableOnStart() const {
        return _availableOnStart;
    }

    const PlanetSettings* FindPlanet(int32_t id) const;  // nullptr when not configured
    const PlanetSettings& GetPlanet(int32_t id) const;   // throws std::out_of_range

private:
    std::vector<PlanetSettings> _planetsList;
    Core::OrderedMap<int32_t, const PlanetSettings*> _planetsDict;
    std::vector<const PlanetSettings*> _availableOnStart;
};

}  // namespace Settings
