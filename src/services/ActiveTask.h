// One task the player is working on: its configuration record and the progress counted since
// it became active (whole counts for most types, a float sum for collected resources).
#pragma once

#include <cstdint>

#include "settings/TaskSettings.h"

namespace Services {

class ActiveTask {
public:
    // Starts both counts at `startValue`: the float sum as it is, the whole count rounded to the
    // nearest whole number, halves to the even neighbour.
    ActiveTask(const Settings::TaskSettings& settings, float startValue);

    const Settings::TaskSettings& Settings() const { return *_settings; }

    int32_t IntCount() const { return _intCount; }  // progress of the counting types
    void SetIntCount(int32_t count) { _intCount = count; }
    float FloatCount() const { return _floatCount; }  // progress of CollectResource
    void SetFloatCount(float count) { _floatCount = count; }

    // The progress shown and saved: the larger of IntCount and the whole part of FloatCount.
    int32_t Count() const;

private:
    const Settings::TaskSettings* _settings;
    int32_t _intCount;
    float _floatCount;
};

}  // namespace Services
