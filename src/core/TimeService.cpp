// TimeService: the normal tick, entity admission, pause handling and the offline catch-up.
#include "core/TimeService.h"

#include <algorithm>

namespace Core {

TimeService::TimeService(const TimeUtility& timeUtility, const IFrameTime& frameTime)
    : _timeUtility(timeUtility), _frameTime(frameTime) {}

TimeService::~TimeService() {
    Dispose();
}

void TimeService::Init(UpdateService& updateService, int maxInactiveMinutes, IClockSaves& saves) {
    _entities.clear();
    _toAddEntities.clear();
    _updateService = &updateService;
    _updateService->Register(this);
    _savesService = &saves;
    _onPause = true;
    _maxInactiveSeconds = maxInactiveMinutes * 60;
}

void TimeService::Register(IBoostSchedule& boosts) {
    _boostService = &boosts;
}

void TimeService::StartService() {
    _onPause = false;
}

void TimeService::SetPreviousTime(std::int64_t previous) {
    if (previous != 0) {
        _wasOnPause = true;
        _time = previous;
    } else {
        _time = _timeUtility.UnixTimeNow();
    }
}

void TimeService::AddUpdatable(IUpdatableEntity* newEntity) {
    _toAddEntities.push_back(newEntity);
}

void TimeService::Update() {
    if (_onPause) {
        return;
    }
    if (_wasOnPause && !_toAddEntities.empty()) {
        AddNewEntities();
    }
    if (_wasOnPause && !_entities.empty()) {
        CatchUp();
        return;
    }
    const std::int64_t now = _timeUtility.UnixTimeNow();
    const bool triggered = _boostService != nullptr && _boostService->Triggered();
    if (_time < now || triggered) {
        _time = now;
        if (_boostService != nullptr) {
            _boostService->SetTriggered(false);
            _boostService->CalculateActiveBoosts(now);
        }
    }
    UpdateEntities(_frameTime.DeltaTime());
}

// The capped span simulates the first `span` seconds after `_time`. Each boost end time
// strictly inside (_time, now) closes the piece before it, cut at the window's end, so the
// pieces add up to exactly the span and none is negative; end times past the window (but
// before now) leave their boost active for the rest of the window and add empty pieces.
void TimeService::CatchUp() {
    const std::int64_t newTime = _timeUtility.UnixTimeNow();
    OnCatchUpStarted.Raise();
    if (newTime < _time) {
        // The wall clock went back: nothing to catch up, and no progress is taken away.
        // Move the clock to the present second so boosts bought now end on time and the
        // quit save stores no future time.
        _time = newTime;
        if (_boostService != nullptr) {
            _boostService->CalculateActiveBoosts(newTime);
        }
        _wasOnPause = false;
        _lastCatchUpSeconds = 0;
        OnCatchUpFinished.Raise(0, 0);
        return;
    }
    // An absence longer than an int holds still catches up only the cap.
    const std::int64_t gap = newTime - _time;
    const auto span =
        static_cast<std::int32_t>(std::min<std::int64_t>(std::max(_maxInactiveSeconds, 0), gap));

    std::vector<std::int64_t> endTimes;
    if (_boostService != nullptr) {
        for (const std::int64_t end : _boostService->BoostEndTimes()) {
            if (end > _time && end < newTime) {
                endTimes.push_back(end);
            }
        }
    }
    std::stable_sort(endTimes.begin(), endTimes.end());

    std::int64_t consumed = 0;
    for (const std::int64_t end : endTimes) {
        const std::int64_t boundary = std::min<std::int64_t>(end - _time, span);
        _boostService->CalculateActiveBoosts(end - 1);
        UpdateEntities(static_cast<float>(boundary - consumed));
        consumed = boundary;
    }
    // The rest of the span runs with the boosts of its last second: a boost ending exactly
    // at the end of the window lasted through all of it.
    if (_boostService != nullptr) {
        _boostService->CalculateActiveBoosts(_time + std::max(span - 1, 0));
    }
    UpdateEntities(static_cast<float>(span - consumed));
    // The absence is paid: the clock moves to the second just measured (not to the stored
    // time plus the span, which would pay the rest of a long absence at the next start), so a
    // save before the next tick stores it and a relaunch pays nothing twice.
    _time = newTime;
    if (_boostService != nullptr) {
        _boostService->CalculateActiveBoosts(newTime);
    }
    _wasOnPause = false;
    _lastCatchUpSeconds = span;
    OnCatchUpFinished.Raise(gap, span);
}

void TimeService::UpdateEntities(float seconds) {
    for (IUpdatableEntity* entity : _entities) {
        entity->UpdateInSecond(seconds);
    }
    AddNewEntities();
}

void TimeService::AddNewEntities() {
    if (_toAddEntities.empty()) {
        return;
    }
    for (IUpdatableEntity* entity : _toAddEntities) {
        if (std::find(_entities.begin(), _entities.end(), entity) == _entities.end()) {
            _entities.push_back(entity);
        }
    }
    _toAddEntities.clear();
}

void TimeService::OnApplicationFocus(bool hasFocus) {
    ProcessPause(!hasFocus);
}

void TimeService::OnApplicationPause(bool pause) {
    ProcessPause(pause);
}

void TimeService::ProcessPause(bool pause) {
    if (_onPause && pause != _onPause) {
        _wasOnPause = true;
    }
    _onPause = pause;
    if (pause) {
        const std::int64_t now = _timeUtility.UnixTimeNow();
        _time = now;
        if (_savesService != nullptr) {
            _savesService->SetLastUpdatedTime(now);
            _savesService->SaveCurrentData();
        }
    }
}

void TimeService::Dispose() {
    if (_updateService != nullptr) {
        _updateService->Unregister(this);
        _updateService = nullptr;
    }
}

}  // namespace Core
