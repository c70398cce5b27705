// The shared number, duration and progress texts of the interface.
#include "ui/UiUtils.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "data/Rounding.h"
#include "services/ProgressTexts.h"

namespace UIBasics {

namespace {

struct Magnitude {
    int64_t divisor;
    char suffix;
};

// Largest first: a count takes the first magnitude it reaches (10^3 itself is already K).
constexpr std::array<Magnitude, 3> MAGNITUDES = {
    {{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}}};

constexpr int32_t SECONDS_PER_MINUTE = 60;
constexpr int32_t MINUTES_PER_HOUR = 60;
// Beyond this a double has no fraction left to round (and scaling by 100 could overflow).
constexpr double ROUND_LIMIT = 1e16;

std::string IconPrefix(int32_t iconIndex) {
    if (iconIndex == UiUtils::NO_ICON) {
        return {};
    }
    return fmt::format("<sprite={0}>", iconIndex);
}

}  // namespace

std::string UiUtils::GetCountableValue(int32_t count, int32_t iconIndex) {
    return GetCountableValue(static_cast<int64_t>(count), iconIndex);
}

std::string UiUtils::GetCountableValue(int64_t count, int32_t iconIndex) {
    const std::string prefix = IconPrefix(iconIndex);
    for (const Magnitude& magnitude : MAGNITUDES) {
        if (count >= magnitude.divisor) {
            const double quotient =
                static_cast<double>(count) / static_cast<double>(magnitude.divisor);
            return fmt::format("{0}{1}{2}", prefix, FormatGeneral(RoundToTwoDecimals(quotient)),
                               magnitude.suffix);
        }
    }
    return fmt::format("{0}{1}", prefix, count);
}

std::string UiUtils::GetTime(int32_t rawSeconds) {
    std::string text;
    int32_t minutes = rawSeconds / SECONDS_PER_MINUTE;  // truncated, as every division here
    if (minutes >= MINUTES_PER_HOUR) {
        text += fmt::format("{0} h ", minutes / MINUTES_PER_HOUR);
        minutes %= MINUTES_PER_HOUR;
    }
    if (minutes > 0) {
        text += fmt::format("{0} m ", minutes);
    }
    text +=
        fmt::format("{0} s", rawSeconds - SECONDS_PER_MINUTE * (rawSeconds / SECONDS_PER_MINUTE));
    return text;
}

std::optional<std::string> UiUtils::GetTaskDescription(const Settings::TaskSettings& settings,
                                                       const Settings::SettingsService& service) {
    return Services::ProgressTexts::GetTaskDescription(settings, service);
}

std::string UiUtils::GetTutorialDescription(int32_t step) {
    return Services::ProgressTexts::GetTutorialDescription(step);
}

double UiUtils::RoundToTwoDecimals(double value) {
    if (!(std::fabs(value) < ROUND_LIMIT)) {
        return value;  // also NaN and the infinities
    }
    return Data::RoundHalfToEven(value * 100.0) / 100.0;
}

std::string UiUtils::FormatGeneral(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    std::string text = fmt::format("{:.15g}", value);
    for (char& c : text) {
        if (c == 'e') {
            c = 'E';  // the exponent is written with a capital, as the invariant culture does
        }
    }
    return text;
}

std::string UiUtils::GetDecimalText(double value) {
    return FormatGeneral(RoundToTwoDecimals(value));
}

std::string UiUtils::GetPercentText(double progress) {
    return FormatGeneral(RoundToTwoDecimals(progress) * 100.0);
}

}  // namespace UIBasics
