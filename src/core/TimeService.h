// The simulation clock. Keeps the clock time in whole Unix seconds, advances every admitted
// planet and bench once per frame by the frame's duration, recomputes the active boosts when
// the wall-clock second moves on or a boost was bought, and after an absence catches the
// entities up on the seconds that passed (capped), split at the boost end times inside the
// gap, then stands at the present second. Saves the game whenever the app pauses or loses
// focus.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Event.h"
#include "core/IBoostSchedule.h"
#include "core/IClockSaves.h"
#include "core/IFrameTime.h"
#include "core/IUpdatable.h"
#include "core/IUpdatableEntity.h"
#include "core/TimeUtility.h"
#include "core/UpdateService.h"

namespace Core {

class TimeService final : public IUpdatable {
public:
    TimeService(const TimeUtility& timeUtility, const IFrameTime& frameTime);
    ~TimeService() override;
    TimeService(const TimeService&) = delete;
    TimeService& operator=(const TimeService&) = delete;

    // Registers with the dispatcher, stores the saves, and stays paused until StartService.
    void Init(UpdateService& updateService, int maxInactiveMinutes, IClockSaves& saves);
    void Register(IBoostSchedule& boosts);  // the boost service hands itself in
    void StartService();
    // A stored time arms a catch-up from it; 0 (a new game) starts the clock at now.
    void SetPreviousTime(std::int64_t previous);
    void AddUpdatable(IUpdatableEntity* newEntity);  // admitted after the current pass
    std::int64_t CurrentTime() const { return _time; }

    void Update() override;  // the tick

    void OnApplicationFocus(bool hasFocus);
    void OnApplicationPause(bool pause);
    void Dispose();

    bool IsPaused() const { return _onPause; }
    bool IsCatchUpPending() const { return _wasOnPause; }
    int MaxInactiveSeconds() const { return _maxInactiveSeconds; }
    // Seconds the last catch-up advanced the entities by (0 before any); for QA and tests.
    std::int32_t LastCatchUpSeconds() const { return _lastCatchUpSeconds; }
    const std::vector<IUpdatableEntity*>& Entities() const { return _entities; }

    // Raised around every catch-up pass: before the first entity moves, and after the last
    // with the seconds away (from the stored time to now, 0 when the wall clock went back) and
    // the seconds the entities were advanced by.
    Event<> OnCatchUpStarted;
    Event<std::int64_t, std::int32_t> OnCatchUpFinished;

private:
    void UpdateEntities(float seconds);
    void AddNewEntities();
    void ProcessPause(bool pause);
    void CatchUp();

    const TimeUtility& _timeUtility;
    const IFrameTime& _frameTime;
    UpdateService* _updateService = nullptr;
    IClockSaves* _savesService = nullptr;
    IBoostSchedule* _boostService = nullptr;

    int _maxInactiveSeconds = 0;
    std::int64_t _time = 0;
    bool _onPause = true;
    bool _wasOnPause = false;
    std::int32_t _lastCatchUpSeconds = 0;
    std::vector<IUpdatableEntity*> _entities;
    std::vector<IUpdatableEntity*> _toAddEntities;
};

}  // namespace Core
