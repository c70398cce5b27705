// The shared texts of every number the player reads: counts shortened with K, M and B and an
// optional currency icon, durations, two-decimal rates and percentages, task and tutorial texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "settings/SettingsService.h"
#include "settings/TaskSettings.h"

namespace UIBasics {

class UiUtils {
public:
    static constexpr int32_t NO_ICON = -1;
    static constexpr int32_t SOFT_ICON = 0;  // index of the "Soft" icon in the text's sprites
    static constexpr int32_t HARD_ICON = 1;  // index of the "Hard" icon

    // A whole count, below 1000 as it is, otherwise divided by the largest of 10^3, 10^6 and
    // 10^9 it reaches, rounded to two decimals and followed by K, M or B; preceded by the tag
    // "<sprite=N>" unless `iconIndex` is NO_ICON. 1125 gives "1.12K", 999999 gives "1000K".
    static std::string GetCountableValue(int32_t count, int32_t iconIndex);
    // The same rules for a 64-bit count (a sale's proceeds); above 10^9 it stays in B.
    static std::string GetCountableValue(int64_t count, int32_t iconIndex);
    // A duration in hours, minutes and seconds: "5 s", "1 m 0 s", "1 h 2 m 5 s", "1 h 0 s".
    static std::string GetTime(int32_t rawSeconds);
    // The task's text as the task panels show it (no text for an unknown task type).
    static std::optional<std::string> GetTaskDescription(const Settings::TaskSettings& settings,
                                                         const Settings::SettingsService& service);
    // "Complete " with the label of steps 2 to 6, or alone.
    static std::string GetTutorialDescription(int32_t step);

    // `value` rounded to two decimals, midpoints to the even neighbour (scaled by 100, rounded,
    // scaled back; values of 10^16 and above are left as they are).
    static double RoundToTwoDecimals(double value);
    // The general format with at most 15 significant digits, no trailing zeros, a point as the
    // decimal separator: 1.5 gives "1.5", 1000 gives "1000", 1e15 gives "1E+15".
    static std::string FormatGeneral(double value);
    // A rate, speed or gain for display: two decimals, then the general format.
    static std::string GetDecimalText(double value);
    // A progress fraction as a whole percent for display: 0.29 gives "29".
    static std::string GetPercentText(double progress);
};

}  // namespace UIBasics
