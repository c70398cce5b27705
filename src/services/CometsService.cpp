// CometsService: the comet's launch, flight and removal, and the reward rule.
#include "services/CometsService.h"

#include "core/UpdateService.h"
#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "services/AbilityService.h"
#include "services/PlayerPocketService.h"
#include "settings/SettingsService.h"
#include "views/CometSpawnPair.h"
#include "views/CometView.h"
#include "views/CometsSpawnPairsHolder.h"

namespace Services {

CometsService::CometsService(const Settings::SettingsService& settingsService,
                             Core::UpdateService& updateService, AbilityService& abilityService,
                             PlayerPocketService& playerPocketService,
                             SoundService& /*soundService*/, Engine::EngineContext& engine,
                             Core::Log& log)
    : _settingsService(settingsService),
      _updateService(updateService),
      _abilityService(abilityService),
      _playerPocketService(playerPocketService),
      _engine(engine),
      _log(log) {
    _updateService.Register(this);
    // Remembered so that Dispose unregisters once, although the destructor calls it again after an
    // explicit Dispose.
    _registered = true;
}

CometsService::~CometsService() {
    Dispose();
}

void CometsService::Dispose() {
    if (_registered) {
        _updateService.Unregister(this);
        _registered = false;
    }
}

const Settings::MainGameSettings& CometsService::Config() const {
    return _settingsService.MainGameConfig();
}

// Replaces the earlier lanes. The pairs are kept as bare pointers, so they must outlive their use
// here.
void CometsService::Register(const Views::CometsSpawnPairsHolder& pairs) {
    _spawns.clear();
    for (const Views::CometSpawnPair* pair : pairs.Pairs()) {
        const auto& points = pair->Points();
        if (points.size() < 2) {
            _log.Error("Comet lane {0} refused: it needs an entry and an exit point",
                       pair->GetGameObject().Path());
            continue;
        }
        // Launch normalizes exit minus entry, which needs a length above zero. Points after the
        // first two are not used.
        if (Engine::Vector3::Distance(points[0]->Position(), points[1]->Position()) <
            MIN_LANE_LENGTH) {
            _log.Error("Comet lane {0} refused: its entry and exit coincide",
                       pair->GetGameObject().Path());
            continue;
        }
        _spawns.push_back(pair);
    }
}

void CometsService::Register(Views::CometView& comet) {
    _comet = &comet;
    // SpawnComet launches nothing while this object is active, so it has to start hidden.
    _comet->GetGameObject().SetActive(false);
}

void CometsService::Update() {
    // Without the ability neither branch runs, so no comet is launched or moved.
    if (!_abilityService.HasAbility(COMETS_ABILITY_KEY)) {
        return;
    }
    if (_hasActiveComet) {
        ProcessComet();
    } else {
        SpawnComet();
    }
}

void CometsService::SpawnComet() {
    if (_comet == nullptr || _spawns.empty()) {
        return;
    }
    // _lastSpawnTime starts at 0, so the first comet also waits a full cooldown of game time.
    if (_engine.Time().Time() < _lastSpawnTime + Config().CometsCooldown ||
        _comet->GetGameObject().ActiveSelf()) {
        return;
    }
    _points = _spawns[static_cast<std::size_t>(
        _engine.GetRandom().Index(static_cast<int>(_spawns.size())))];
    const Engine::Vector3 entry = _points->Points()[0]->Position();
    const Engine::Vector3 exit = _points->Points()[1]->Position();
    _comet->GetTransform().SetPosition(entry);
    // Fixed for the whole flight: ProcessComet steps along this vector and does not aim at the
    // exit again.
    _direction = (exit - entry).Normalized();
    _comet->SetDirection(_direction);
    _comet->GetGameObject().SetActive(true);
    _hasActiveComet = true;
}

void CometsService::ProcessComet() {
    const Engine::Vector3 entry = _points->Points()[0]->Position();
    const float laneLength = Engine::Vector3::Distance(entry, _points->Points()[1]->Position());
    Engine::Transform& comet = _comet->GetTransform();
    // Measuring from the entry catches the comet even when one long frame carries it over the
    // exit. On a lane of 60 units, a comet at 59 that steps 6 reaches 65 and is removed by the
    // next update. A shot comet is not removed here; it flies on until HideComet is called.
    if (laneLength < Engine::Vector3::Distance(entry, comet.Position()) && !_comet->WasShoot()) {
        HideComet();
        return;
    }
    comet.SetPosition(comet.Position() + _direction * (_engine.Time().DeltaTime() * COMETS_SPEED));
}

// Clearing the flag sends the next Update back to SpawnComet. The time is taken at removal, so the
// cooldown does not include the flight.
void CometsService::HideComet() {
    _hasActiveComet = false;
    _comet->GetGameObject().SetActive(false);
    _lastSpawnTime = _engine.Time().Time();
}

Data::ResourceDemand CometsService::CollectReward() {
    return PayReward(Config(), _engine.GetRandom(), _playerPocketService);
}

Data::ResourceDemand CometsService::PayReward(const Settings::MainGameSettings& config,
                                              Engine::Random& random,
                                              PlayerPocketService& playerPocketService) {
    // The list must hold at least one resource, since the drawn index is used directly.
    const auto& rewards = config.AsteroidsRewards;
    Data::ResourceDemand reward;
    reward.Id = rewards[static_cast<std::size_t>(random.Index(static_cast<int>(rewards.size())))];
    // Drawn after the resource: swapping the two draws would change what a given seed pays.
    reward.Value =
        random.RangeInclusive(config.MinAsteroidsRewardsCount, config.MaxAsteroidsRewardsCount);
    playerPocketService.AddResource(reward.Id, static_cast<float>(reward.Value));
    return reward;
}

}  // namespace Services
