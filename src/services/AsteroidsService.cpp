// AsteroidsService: the asteroid's appearance, its reward and its destruction.
#include "services/AsteroidsService.h"

#include "core/UpdateService.h"
#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "services/AbilityService.h"
#include "services/CometsService.h"
#include "services/PlayerPocketService.h"
#include "services/TaskService.h"
#include "settings/SettingsService.h"
#include "views/AsteroidView.h"

namespace Services {

// Runs one reusable asteroid object as a small cycle driven by Update: hidden, shown at a random
// place after the cooldown, then hidden again by DestroyAsteroid. The object's active flag is the
// state, and _lastSpawnTime is the moment the cooldown counts from. Register and RegisterPoints
// must both have supplied something before an asteroid can appear. Paying the reward is a separate
// call that neither hides the asteroid nor counts it for the tasks.
AsteroidsService::AsteroidsService(const Settings::SettingsService& settingsService,
                                   Core::UpdateService& updateService,
                                   AbilityService& abilityService,
                                   PlayerPocketService& playerPocketService,
                                   TaskService& taskService, SoundService& /*soundService*/,
                                   Engine::EngineContext& engine)
    : _settingsService(settingsService),
      _updateService(updateService),
      _abilityService(abilityService),
      _playerPocketService(playerPocketService),
      _taskService(taskService),
      _engine(engine) {
    _updateService.Register(this);
    _registered = true;
}

AsteroidsService::~AsteroidsService() {
    Dispose();
}

void AsteroidsService::Dispose() {
    // The flag lets Dispose run by hand and again from the destructor while leaving the dispatcher
    // only once.
    if (_registered) {
        _updateService.Unregister(this);
        _registered = false;
    }
}

const Settings::MainGameSettings& AsteroidsService::Config() const {
    return _settingsService.MainGameConfig();
}

void AsteroidsService::Register(Views::AsteroidView& asteroidView) {
    _asteroid = &asteroidView;
    // Update takes an active object for an asteroid still waiting, so it has to start hidden or
    // none would be spawned.
    _asteroid->GetGameObject().SetActive(false);
}

void AsteroidsService::RegisterPoints(std::vector<Engine::Transform*> positions) {
    _positions = std::move(positions);
}

void AsteroidsService::Update() {
    // The empty list is ruled out here because the random pick below needs at least one place.
    if (!_abilityService.HasAbility(ASTEROIDS_ANILITY_KEY) || _asteroid == nullptr ||
        _positions.empty()) {
        return;
    }
    const float now = _engine.Time().Time();
    // With a cooldown of 30 and a last time of 40, nothing appears before 70. The last time starts
    // at 0, so if the ability is researched later than one cooldown into the game, the asteroid
    // appears at the next update.
    if (now < _lastSpawnTime + Config().AsteroidsCooldown ||
        _asteroid->GetGameObject().ActiveSelf()) {
        return;
    }
    _lastSpawnTime = now;
    const int place = _engine.GetRandom().Index(static_cast<int>(_positions.size()));
    // Moved while still hidden, so it becomes active already at its new place.
    _asteroid->GetTransform().SetPosition(_positions[static_cast<std::size_t>(place)]->Position());
    _asteroid->GetGameObject().SetActive(true);
}

Data::ResourceDemand AsteroidsService::CollectReward() {
    return CometsService::PayReward(Config(), _engine.GetRandom(), _playerPocketService);
}

void AsteroidsService::DestroyAsteroid() {
    _asteroid->GetGameObject().SetActive(false);
    // Replaces the time of appearance, so the wait runs from the destruction: shown at 70 and shot
    // at 95 with a cooldown of 30, it returns from 125.
    _lastSpawnTime = _engine.Time().Time();
    _taskService.OnAsteroidDestroyed();
}

}  // namespace Services
