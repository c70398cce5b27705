// Boosts bought with hard currency: when each timed boost ends, which are active at the
// clock's time, and the factors planets and benches apply. The soft boost is an instant grant.
// The panels charge the price; this service never spends.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/Event.h"
#include "core/IBoostSchedule.h"
#include "core/OrderedMap.h"
#include "settings/BoostType.h"

namespace Core {
class TimeService;
}

namespace Services {

class PlayerSavesService;
class PlayerPocketService;

class BoostService final : public Core::IBoostSchedule {
public:
    static constexpr std::int32_t MiningBoostTime = 3600;  // seconds
    static constexpr std::int32_t PlanetBoostTime = 300;
    static constexpr std::int32_t CraftBoostTime = 300;
    static constexpr float MiningBoostValue = 1.2f;
    static constexpr float PlanetBoostValue = 10.0f;
    static constexpr float CraftBoostValue = 10.0f;
    static constexpr float SoftRewardValue = 50000.0f;
    // The end time of a boost never bought: never active, whatever the clock reads (a wall
    // clock before 1970 is below it).
    static constexpr std::int64_t NO_BOOST = 0;

    // Hands itself to the clock, which recomputes the active boosts through it.
    BoostService(PlayerSavesService& savesService, Core::TimeService& timeService,
                 PlayerPocketService& playerPocketService);
    BoostService(const BoostService&) = delete;
    BoostService& operator=(const BoostService&) = delete;

    // Starts a timed boost for its duration from the clock's time (a running one restarts;
    // `planetId` picks the boosted planet of the planet boost), raises OnBoostActivated and
    // sets Triggered. The soft boost only adds 50000 "Soft".
    void ActivateBoost(Settings::BoostType boostType, std::int32_t planetId);

    bool IsActive(Settings::BoostType boostType) const;  // as of the last recomputation
    // The clock time `currentTime` is before the saved end time, and the boost was ever
    // bought (timed types only).
    bool IsActive(Settings::BoostType boostType, std::int64_t currentTime) const;
    // The remaining share, (end - clock time) / duration (timed types only).
    float GetBoostRatio(Settings::BoostType boostType) const;

    float MiningBoost() const;                    // 1.2 while the mining boost is active, else 1
    float GetPlanetBoost(std::int32_t id) const;  // 10 for the boosted planet while active
    float CraftBoost() const;                     // 10 while the crafting boost is active, else 1

    // The record's end times (empty while no record is loaded) and boosted planet.
    std::span<const std::int64_t> Boosts() const;
    std::int32_t PlanetBoostId() const;
    const Core::OrderedMap<Settings::BoostType, std::int32_t>& BoostTime() const {
        return _boostTime;
    }
    const std::vector<Settings::BoostType>& ActiveBoosts() const { return _activeBoosts; }

    // What the clock uses.
    std::span<const std::int64_t> BoostEndTimes() const override { return Boosts(); }
    bool Triggered() const override { return _triggered; }
    void SetTriggered(bool triggered) override { _triggered = triggered; }
    void CalculateActiveBoosts(std::int64_t currentTime) override;

    Core::Event<Settings::BoostType> OnBoostActivated;

private:
    static std::size_t Slot(Settings::BoostType boostType);

    PlayerSavesService& _savesService;
    Core::TimeService& _timeService;
    PlayerPocketService& _playerPocketService;
    Core::OrderedMap<Settings::BoostType, std::int32_t> _boostTime;
    std::vector<Settings::BoostType> _activeBoosts;
    bool _triggered = false;
};

}  // namespace Services
