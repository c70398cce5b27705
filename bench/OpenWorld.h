// The world with every configured planet placed, bound and open, its views redrawn: the
// largest world the game's content makes, for the world benchmarks and the browser's figures.
#pragma once

#include <memory>

#include "core/MainInstaller.h"
#include "core/StartGameService.h"
#include "scene/Game.h"
#include "services/ViewPlanetService.h"

namespace Bench {

inline void OpenEveryPlanet(Scene::Game& game) {
    Core::MainInstaller& services = game.Services();
    auto& planets = services.Saves().GlobalSave()->Planets;
    for (const auto& settings : services.Settings().Planets().PlanetsList()) {
        planets.TryAdd(settings.Id, std::make_unique<Entities::Planet>());
    }
    services.Start().LoadPlanets();
    for (const auto& [id, planet] : planets) {
        planet->OpenPlanet();
    }
    services.PlanetViews().UpdatePlanetViews(planets);
}

}  // namespace Bench
