// Decides when and where the asteroid waits: once ability 3 is researched, an asteroid appears
// at a place chosen at random a cooldown after the last one was destroyed, and stays until it
// is shot. Destroying one counts for the asteroid tasks, after its reward has been paid.
#pragma once

#include <cstdint>
#include <vector>

#include "core/IUpdatable.h"
#include "data/ResourceDemand.h"
#include "settings/AbilityIds.h"

namespace Core {
class UpdateService;
}
namespace Engine {
class EngineContext;
class Transform;
}  // namespace Engine
namespace Settings {
class SettingsService;
struct MainGameSettings;
}  // namespace Settings
namespace Views {
class AsteroidView;
}

namespace Services {

class AbilityService;
class PlayerPocketService;
class SoundService;
class TaskService;

class AsteroidsService final : public Core::IUpdatable {
public:
    static constexpr std::int32_t ASTEROIDS_ANILITY_KEY =
        Settings::AbilityIds::OPENS_COMETS_AND_ASTEROIDS;

    // Registers with the dispatcher. The sounds are the asteroid view's to play. `engine`
    // gives the game time and the seeded generator.
    AsteroidsService(const Settings::SettingsService& settingsService,
                     Core::UpdateService& updateService, AbilityService& abilityService,
                     PlayerPocketService& playerPocketService, TaskService& taskService,
                     SoundService& soundService, Engine::EngineContext& engine);
    ~AsteroidsService() override;
    AsteroidsService(const AsteroidsService&) = delete;
    AsteroidsService& operator=(const AsteroidsService&) = delete;
    void Dispose();  // leaves the dispatcher

    // Stores the asteroid and hides its object.
    void Register(Views::AsteroidView& asteroidView);
    void RegisterPoints(std::vector<Engine::Transform*> positions);

    // Shows the asteroid at a random place once the cooldown has run out.
    void Update() override;
    // Pays the reward (the comets' rule) and returns it.
    Data::ResourceDemand CollectReward();
    // Hides the asteroid, starts the cooldown and counts it for the tasks.
    void DestroyAsteroid();

    float LastSpawnTime() const { return _lastSpawnTime; }
    const std::vector<Engine::Transform*>& Positions() const { return _positions; }

private:
    const Settings::MainGameSettings& Config() const;

    const Settings::SettingsService& _settingsService;
    Core::UpdateService& _updateService;
    AbilityService& _abilityService;
    PlayerPocketService& _playerPocketService;
    TaskService& _taskService;
    Engine::EngineContext& _engine;
    bool _registered = false;

    Views::AsteroidView* _asteroid = nullptr;
    std::vector<Engine::Transform*> _positions;
    float _lastSpawnTime = 0.0f;  // game seconds of the last appearance or destruction
};

}  // namespace Services
