// An active task's two counts.
#include "services/ActiveTask.h"

#include "data/Rounding.h"

namespace Services {

ActiveTask::ActiveTask(const Settings::TaskSettings& settings, float startValue)
    : _settings(&settings),
      // Already whole after rounding, so the floor only keeps it inside the int range.
      _intCount(Data::FloorToIntSaturated(Data::RoundHalfToEven(static_cast<double>(startValue)))),
      _floatCount(startValue) {}

int32_t ActiveTask::Count() const {
    if (_floatCount < static_cast<float>(_intCount)) {
        return _intCount;
    }
    return Data::FloorToIntSaturated(static_cast<double>(_floatCount));
}

}  // namespace Services
