// BoostService: end times now + duration - 1, the active list per clock second, the factors.
#include "services/BoostService.h"

#include <algorithm>

#include "core/TimeService.h"
#include "entities/GlobalSave.h"
#include "services/PlayerPocketService.h"
#include "services/PlayerSavesService.h"
#include "settings/StaticNames.h"

namespace Services {

BoostService::BoostService(PlayerSavesService& savesService, Core::TimeService& timeService,
                           PlayerPocketService& playerPocketService)
    : _savesService(savesService),
      _timeService(timeService),
      _playerPocketService(playerPocketService) {
    // The clock receives this object while it is still being constructed; the duration table below
    // is filled right after, so CalculateActiveBoosts has nothing to go through until then.
    _timeService.Register(*this);
    _boostTime.TryAdd(Settings::BoostType::MiningSpeedBoost, MiningBoostTime);
    _boostTime.TryAdd(Settings::BoostType::PlanetBoost, PlanetBoostTime);
    _boostTime.TryAdd(Settings::BoostType::CraftBoost, CraftBoostTime);
}

void BoostService::ActivateBoost(Settings::BoostType boostType, std::int32_t planetId) {
    // The soft boost is settled before the record is looked up: it writes no end time, raises no
    // event and leaves _triggered alone.
    if (boostType == Settings::BoostType::SoftBoost) {
        _playerPocketService.AddResource(Settings::StaticNames::Soft, SoftRewardValue);
        return;
    }
    Entities::GlobalSave* save = _savesService.GlobalSave();
    const std::int32_t* duration = _boostTime.TryGet(boostType);
    // A type without an entry in _boostTime is not a timed boost; it is left out before its slot
    // is used as an index.
    if (save == nullptr || duration == nullptr) {
        return;
    }
    // Active while the clock is below the end: duration - 1 whole seconds from now.
    save->Boosts[Slot(boostType)] = _timeService.CurrentTime() + *duration - 1;
    if (boostType == Settings::BoostType::PlanetBoost) {
        save->BoostPlanetId = planetId;
    }
    // Raised once the record holds the new end and planet, so handlers can read both. This method
    // does not rebuild _activeBoosts.
    OnBoostActivated.Raise(boostType);
    _triggered = true;
}

bool BoostService::IsActive(Settings::BoostType boostType) const {
    return std::find(_activeBoosts.begin(), _activeBoosts.end(), boostType) != _activeBoosts.end();
}

// A crafting boost started at 1000 ends at 1000 + 300 - 1 = 1299: true at 1298, false at 1299.
bool BoostService::IsActive(Settings::BoostType boostType, std::int64_t currentTime) const {
    const std::span<const std::int64_t> ends = Boosts();
    const std::size_t slot = Slot(boostType);
    // The bound is tested first because the span is empty while no record is loaded.
    return slot < ends.size() && ends[slot] != NO_BOOST && currentTime < ends[slot];
}

float BoostService::GetBoostRatio(Settings::BoostType boostType) const {
    const std::span<const std::int64_t> ends = Boosts();
    const std::int32_t* duration = _boostTime.TryGet(boostType);
    const std::size_t slot = Slot(boostType);
    if (slot >= ends.size() || duration == nullptr) {
        return 0.0f;
    }
    // Not clamped: 299 / 300 just after activation, below 0 once the end has passed.
    return static_cast<float>(ends[slot] - _timeService.CurrentTime()) /
           static_cast<float>(*duration);
}

float BoostService::MiningBoost() const {
    return IsActive(Settings::BoostType::MiningSpeedBoost) ? MiningBoostValue : 1.0f;
}

float BoostService::GetPlanetBoost(std::int32_t id) const {
    return id == PlanetBoostId() && IsActive(Settings::BoostType::PlanetBoost) ? PlanetBoostValue
                                                                               : 1.0f;
}

float BoostService::CraftBoost() const {
    return IsActive(Settings::BoostType::CraftBoost) ? CraftBoostValue : 1.0f;
}

std::span<const std::int64_t> BoostService::Boosts() const {
    const Entities::GlobalSave* save = _savesService.GlobalSave();
    if (save == nullptr) {
        return {};
    }
    // A view of the record's own array, not a copy: do not keep it beyond the record.
    return save->Boosts;
}

std::int32_t BoostService::PlanetBoostId() const {
    const Entities::GlobalSave* save = _savesService.GlobalSave();
    return save != nullptr ? save->BoostPlanetId : 0;
}

// Rebuilds the list from the time given rather than the clock's own, so the caller may ask about
// another moment.
void BoostService::CalculateActiveBoosts(std::int64_t currentTime) {
    _activeBoosts.clear();
    for (const auto& [boostType, duration] : _boostTime) {
        if (IsActive(boostType, currentTime)) {
            _activeBoosts.push_back(boostType);
        }
    }
}

// The enum value is the index into the saved array, so renumbering BoostType would reassign the
// end times of existing saves.
std::size_t BoostService::Slot(Settings::BoostType boostType) {
    return static_cast<std::size_t>(boostType);
}

}  // namespace Services
