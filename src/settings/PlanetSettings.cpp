// Derived orderings of a planet's resources.
#include "settings/PlanetSettings.h"

#include <algorithm>

namespace Settings {

void PlanetSettings::Init(const Core::OrderedMap<std::string, Resource>& gameResources) {
    SortedPlanetResources = Resources;
    std::stable_sort(SortedPlanetResources.begin(), SortedPlanetResources.end(),
                     [&](const PlanetResource& a, const PlanetResource& b) {
                         return gameResources.at(a.Id).Weight > gameResources.at(b.Id).Weight;
                     });
    // The share order the mining split and the planet panel use; done once here instead of
    // on the shared record by every planet that binds to it.
    std::stable_sort(
        Resources.begin(), Resources.end(),
        [](const PlanetResource& a, const PlanetResource& b) { return a.Weight > b.Weight; });
}

}  // namespace Settings
