// Decides when and where the comet flies: once ability 3 is researched, a comet enters along a
// lane chosen at random a cooldown after the last one left, crosses at a fixed speed and leaves
// past the lane's end unless it was shot. Also the reward rule comets and asteroids share.
#pragma once

#include <cstdint>
#include <vector>

#include "core/IUpdatable.h"
#include "core/Log.h"
#include "data/ResourceDemand.h"
#include "engine/Vector3.h"
#include "settings/AbilityIds.h"

namespace Core {
class UpdateService;
}
namespace Engine {
class EngineContext;
class Random;
}  // namespace Engine
namespace Settings {
class SettingsService;
struct MainGameSettings;
}  // namespace Settings
namespace Views {
class CometSpawnPair;
class CometView;
class CometsSpawnPairsHolder;
}  // namespace Views

namespace Services {

class AbilityService;
class PlayerPocketService;
class SoundService;

class CometsService final : public Core::IUpdatable {
public:
    static constexpr std::int32_t COMETS_ABILITY_KEY =
        Settings::AbilityIds::OPENS_COMETS_AND_ASTEROIDS;
    static constexpr float COMETS_SPEED = 12.0f;  // world units per second
    // Lane ends closer than this are one point: such a lane has no direction.
    static constexpr float MIN_LANE_LENGTH = 0.00001f;

    // Registers with the dispatcher. The sounds are the comet view's to play. `engine` gives the
    // game time, the frame's duration and the seeded generator; `log` names the lanes refused.
    CometsService(const Settings::SettingsService& settingsService,
                  Core::UpdateService& updateService, AbilityService& abilityService,
                  PlayerPocketService& playerPocketService, SoundService& soundService,
                  Engine::EngineContext& engine, Core::Log& log);
    ~CometsService() override;
    CometsService(const CometsService&) = delete;
    CometsService& operator=(const CometsService&) = delete;
    void Dispose();  // leaves the dispatcher

    // Stores the lanes; a lane with fewer than two points, or whose entry and exit coincide,
    // is refused with a log line naming it.
    void Register(const Views::CometsSpawnPairsHolder& pairs);
    // Stores the comet and hides its object.
    void Register(Views::CometView& comet);

    void Update() override;
    // Launches a comet when the cooldown has run out and none is shown.
    void SpawnComet();
    // Flies the comet on, or removes it once it has passed its lane's end unshot.
    void ProcessComet();
    // Removes the comet; the cooldown starts now.
    void HideComet();
    // Pays the reward and returns it.
    Data::ResourceDemand CollectReward();

    // The reward rule: a resource drawn uniformly from `AsteroidsRewards`, a count drawn
    // uniformly from the minimum to the maximum, both included, added to the player's stock.
    static Data::ResourceDemand PayReward(const Settings::MainGameSettings& config,
                                          Engine::Random& random,
                                          PlayerPocketService& playerPocketService);

    bool HasActiveComet() const { return _hasActiveComet; }
    float LastSpawnTime() const { return _lastSpawnTime; }
    const std::vector<const Views::CometSpawnPair*>& Lanes() const { return _spawns; }
    const Views::CometSpawnPair* CurrentLane() const { return _points; }  // null before the first

private:
    const Settings::MainGameSettings& Config() const;

    const Settings::SettingsService& _settingsService;
    Core::UpdateService& _updateService;
    AbilityService& _abilityService;
    PlayerPocketService& _playerPocketService;
    Engine::EngineContext& _engine;
    Core::Log& _log;
    bool _registered = false;

    float _lastSpawnTime = 0.0f;  // game seconds when the last comet was removed
    bool _hasActiveComet = false;
    const Views::CometSpawnPair* _points = nullptr;  // the current comet's lane
    Engine::Vector3 _direction;
    Views::CometView* _comet = nullptr;
    std::vector<const Views::CometSpawnPair*> _spawns;  // the usable lanes
};

}  // namespace Services
